// The player's program on a virtual display: a copy of it in another place, with an empty first scene.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <csignal>

#include "support/Process.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::MatchesRegex;

// GoogleTest builds a new fixture object for every test, so each has its own X server, its own
// copy of the program and its own data directory.
class DesktopTest : public testing::Test {
protected:
    void SetUp() override {
        fs::create_directory(program.parent_path());
        fs::copy_file(BuildDirectory() / "lanternfall", program);
        fs::copy(BuildDirectory() / "content", program.parent_path() / "content", fs::copy_options::recursive);
        fs::copy(SourceDirectory() / "content", copy.Path() / "content", fs::copy_options::recursive);
        // Comes after the copy, because fs::copy without an overwrite option fails on a file that
        // is already there.
        copy.Write("content/Scenes/loader.yaml", "children: {}");

        // Xvfb writes the number of the display it chose, then a newline, once it is ready.
        // Waiting for the newline keeps stoi from reading the 1 of a half-written 12.
        ASSERT_TRUE(Eventually([&] { return server.Output().ends_with('\n'); })) << server.ErrorOutput();
        display = fmt::format("DISPLAY=:{}", std::stoi(server.Output()));
    }

    // With no sound device, and a proxy that is not there in place of the network.
    Process Launch(const std::string& setting = "LANG=C") {
        // The setting stands after the other variables because env lets the last assignment of a
        // name win: DISPLAY= replaces the display, and SDL_VIDEODRIVER=dummy is set after -u has
        // removed the host's value.
        return Process({"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", display, "SDL_AUDIODRIVER=none",
                        "https_proxy=http://127.0.0.1:1", "http_proxy=http://127.0.0.1:1", setting, program,
                        "--data-dir", data.Path()});
    }

    // Does something to the game's window, if that is there.
    std::string OnWindow(const std::string& action) {
        Process tool({"env", display, "xdotool", "search", "--name", "^Lanternfall$", action});
        tool.Wait();
        return tool.Output();
    }

    static bool Logs(const Process& game, std::string_view words) {
        return Eventually([&] { return game.ErrorOutput().find(words) != std::string::npos; });
    }

    static void ExpectRefusal(Process&& game, const std::string& reason) {
        EXPECT_EQ(game.Wait(), 1);
        // MatchesRegex has to match the whole output, so a second line fails. The reason goes in
        // as part of the pattern.
        EXPECT_THAT(game.ErrorOutput(), MatchesRegex("lanternfall: [^\n]*" + reason + "[^\n]*\n"));
    }

    Process server{{"Xvfb", "-displayfd", "1", "-screen", "0", "800x600x24", "-nolisten", "tcp", "-noreset"}};
    std::string display;
    TemporaryDirectory copy, data;
    // Initialised from copy, so it must stay declared below it.
    fs::path program = copy.Path() / "build/lanternfall";
};

TEST_F(DesktopTest, OpensAPortraitWindowKeepsASecondProcessOutAndQuitsOnASignal) {
    for (const int signal : {SIGINT, SIGTERM}) {
        // The second round uses the same data directory, so it starts only if the first quit
        // released whatever keeps a second process out.
        Process game = Launch();
        ASSERT_TRUE(Logs(game, "Running")) << game.ErrorOutput();
        EXPECT_THAT(OnWindow("getwindowgeometry"), HasSubstr("297x528"));
        ExpectRefusal(Launch(), "already running");

        game.Signal(signal);
        EXPECT_EQ(game.Wait(), 0) << game.ErrorOutput();
    }
}

TEST_F(DesktopTest, MinimisesRestoresAndQuitsWhileMinimised) {
    Process game = Launch();
    ASSERT_TRUE(Logs(game, "Running")) << game.ErrorOutput();
    OnWindow("windowunmap");
    ASSERT_TRUE(Logs(game, "Minimised"));
    OnWindow("windowmap");
    ASSERT_TRUE(Logs(game, "Restored"));
    OnWindow("windowunmap");
    // Logs would find the first Minimised at once; only a last Minimised that stands after
    // Restored proves the second one.
    ASSERT_TRUE(
        Eventually([&] { return game.ErrorOutput().rfind("Minimised") > game.ErrorOutput().find("Restored"); }));

    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0) << game.ErrorOutput();
}

TEST_F(DesktopTest, WhatClicksEarnIsThereAtTheNextStart) {
    fs::copy_file(SourceDirectory() / "content/Scenes/loader.yaml", copy.Path() / "content/Scenes/loader.yaml",
                  fs::copy_options::overwrite_existing);
    // How long the boss takes to land depends on the machine, so each start clicks for twice as long as the last.
    for (int clicks = 40; clicks <= 640; clicks *= 2) {
        Process game = Launch();
        ASSERT_TRUE(Logs(game, "Running")) << game.ErrorOutput();
        Process({"env", display, "xdotool", "search", "--name", "^Lanternfall$", "windowfocus", "mousemove", "--window",
                 "%1", "148", "220"})
            .Wait();
        // Twenty clicks 200 ms apart take about 4 seconds, so the first start clicks for about 8
        // seconds and the fifth, with 640, for over two minutes.
        for (int done = 0; done < clicks; done += 20)
            Process({"env", display, "xdotool", "click", "--repeat", "20", "--delay", "200", "1"}).Wait();
        game.Signal(SIGTERM);
        ASSERT_EQ(game.Wait(), 0) << game.ErrorOutput();

        copy.Write("script", "wait 15\nstate\n");
        Process next({BuildDirectory() / "lanternfall-drive", "--data-dir", data.Path(), copy.Path() / "script"});
        ASSERT_EQ(next.Wait(), 0) << next.ErrorOutput();
        if (testing::Value(next.Output(), testing::ContainsRegex("\"COIN\":[1-9]"))) return;
    }
    FAIL() << "no click earned a coin that was saved";
}

TEST_F(DesktopTest, SaysInOneLineWhatIsMissing) {
    ExpectRefusal(Launch("DISPLAY="), "display");
    ExpectRefusal(Launch("DISPLAY=:59871"), "display");
    ExpectRefusal(Launch("SDL_VIDEODRIVER=dummy"), "OpenGL");

    // The built content beside the program stays; only the tree a level above it goes, and that
    // alone must bring the refusal.
    fs::remove_all(copy.Path() / "content");
    ExpectRefusal(Launch("SDL_AUDIODRIVER=dummy"), "content is missing");
}
