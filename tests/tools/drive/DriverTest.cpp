/*
 * Exercises Driver through the text commands that RunCommand takes, and reads the JSON that it
 * answers. The fixture writes a small scene of its own into a temporary content directory and
 * points the driver at it. Some tests then look behind the commands, at scene objects, preferences
 * and files, to see what really happened.
 */
#include "drive/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "drive/Commands.h"
#include "engine/canvas/controls/Button.h"
#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "support/LogWatcher.h"
#include "support/TestDirectories.h"

using namespace std::chrono_literals;
using nlohmann::json;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

namespace {
// Keeps its notes in Preferences and not in a member, because the component goes with the old game
// at a restart and the test reads the notes afterwards.
struct LifecycleRecorder : Component {
    void OnApplicationFocus(bool has) override { Note(has ? "+focus" : "-focus"); }
    void OnApplicationPause(bool is) override { Note(is ? "+pause" : "-pause"); }
    void OnApplicationQuit() override { Note("quit"); }
    static void Note(const std::string& what) {
        Preferences::SetString("notes", Preferences::GetString("notes") + what + " ");
    }
};

class DriverTest : public testing::Test {
protected:
    // The driver member already exists when this body runs, so the scene must be written here,
    // before a test first makes the driver start the game.
    DriverTest() {
        content.Write("Scenes/buttons.yaml", R"(
children:
  Screen:
    components: {Canvas: {}}
    children:
      Free: {from: UI/Kit/GreenButton, position: [0, 480], size: [400, 200], text: "<size=40>Go</size>"}
      Covered: {from: UI/Kit/GreenButton, position: [0, -480]}
      Cover: {box: {}, position: [0, -480], size: 700}
)");
    }

    DriverOptions Options(const std::string& scene) {
        DriverOptions options{.dataDirectory = data.Path(), .scene = scene};
        options.contentDirectories.push_back(content.Path());
        return options;
    }
    // Throws if the answer is not valid JSON, so replies to bad commands are held to that too.
    json Run(const std::string& line) { return json::parse(RunCommand(driver, line).json); }

    LogWatcher log;
    TemporaryDirectory data, content;
    // Declared after the two directories because Options reads their paths while this is being
    // built. It is also destroyed before them.
    Driver driver{Options("buttons")};
};
}  // namespace

TEST_F(DriverTest, LooksAndTapsAsAFingerWould) {
    const json look = Run("look");
    // The rect is half the scene's units: 400 by 200 becomes 200 by 100, centred on (270, 240).
    // Covered is left out because Cover is drawn over its middle.
    EXPECT_EQ(look["targets"],
              json::parse(R"([{"path": "Screen/Free", "rect": [170, 190, 200, 100], "enabled": true}])"));
    EXPECT_EQ(look["texts"][0]["text"], "Go");

    std::vector<std::string> clicked;
    for (Button* button : Look::FindObject("Screen")->GetComponentsInChildren<Button>())
        button->OnClick.Connect(button, [&, button] { clicked.push_back(button->Object()->Name()); });
    EXPECT_EQ(Run("tap Screen/Free")["reached"], true);
    EXPECT_EQ(Run("tap Screen/Covered")["reached"], false);
    Run("tap 270 240");
    // Pressed on Free but released far outside it, so it adds no third click to the two taps.
    driver.Drag({270, 240}, {10, 10});
    EXPECT_THAT(clicked, ElementsAre("Free", "Free"));

    SceneObject* twin = Look::FindObject("Screen/Free")->Clone(Look::FindObject("Screen"));
    // The clone shares its sibling's name, and the index, which counts from zero, tells them
    // apart.
    EXPECT_EQ(Look::FindObject("Screen/Free[1]"), twin);
}

TEST_F(DriverTest, AwayAndRestartMoveTheWallClockButNotGameTime) {
    driver.Start();
    SceneObject::Create("Recorder")->AddComponent<LifecycleRecorder>();
    const WallClock::TimePoint start = WallClock::Now();
    Run("wait 2");
    Run("away 3600");
    EXPECT_NEAR(Time::Now(), 2, 0.1);
    Run("restart 60");
    // The wall clock moves by all three: 2 + 3600 + 60 = 3662 seconds, while game time stood at 2
    // after the absence.
    EXPECT_EQ(std::chrono::round<std::chrono::seconds>(WallClock::Now() - start), 3662s);
    EXPECT_EQ(Preferences::GetString("notes"), "-focus +pause -pause +focus quit ");
}

TEST_F(DriverTest, BadCommandsAreAnsweredNotFatal) {
    const std::pair<const char*, const char*> cases[] = {
        {"fly", "unknown command"},      {"wait", "missing"},
        {"wait soon", "not a number"},   {"wait nan", "not a number"},
        {"away -1", "out of range"},     {"up 3", "left over"},
        {"tap No/\xff", "not in reach"}, {"until Nothing 0.1", "did not show"}};
    // An answer with no error gives an empty string here, which fails the match instead of
    // throwing. The byte \xff is not valid UTF-8, yet the reply that concerns it must still parse.
    for (const auto& [line, error] : cases) EXPECT_THAT(Run(line).value("error", ""), HasSubstr(error)) << line;
    EXPECT_EQ(Run("wait 0.1")["ok"], true);
}

TEST_F(DriverTest, ShotsWorkAcrossARestart) {
    const auto file = data.Path() / "shots/a.png";
    EXPECT_GT(driver.Shot(file).drawCalls, 0);
    // Read before the second shot, which overwrites the same file.
    const std::string first = Files::Read(file).value();
    EXPECT_THAT(first, StartsWith("\x89PNG"));
    driver.Restart();
    driver.Shot(file);
    // Compared inside EXPECT_TRUE so that a failure does not print two whole images.
    EXPECT_TRUE(Files::Read(file) == first);
}

TEST_F(DriverTest, PreviewWorksWhenTheGameCannotStart) {
    content.Write("Models/Crate.yaml", "parts: [{box: 1, color: ff8800}]");
    // No scene called nowhere is written, so Start throws; Preview must work on the same driver
    // afterwards.
    Driver broken(Options("nowhere"));
    EXPECT_THROW(broken.Start(), std::runtime_error);
    EXPECT_EQ(broken.Preview("Models/Crate", data.Path() / "crate.png"), 12);
}
