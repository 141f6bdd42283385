/*
 * Runs the built programs as separate processes and judges them by exit code and output.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Process.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"--help", true, "--data-dir"}, {"--version", true, "Lanternfall 1."}, {"--nonsense", false, "--nonsense"}};
    for (const auto& [option, succeeds, words] : cases) {
        // An empty DISPLAY shows that these options are answered before a window is needed.
        Process game({"env", "DISPLAY=", BuildDirectory() / "lanternfall", option});
        EXPECT_EQ(game.Wait() == 0, succeeds) << option;
        EXPECT_THAT(game.Output() + game.ErrorOutput(), HasSubstr(words));
    }
}

TEST(CommandLine, TheDriverAnswersEveryCommandAndFailsIfOneDid) {
    const TemporaryDirectory files;
    const fs::path png = files.Path() / "soldier.png";
    // The comment and the blank line get no answer. The unknown command gets an error, the preview
    // after it still runs, and the exit code is 1 all the same.
    files.Write("script", "# a comment\n\nfly\npreview Models/Units/Soldier " + png.string());
    Process drive({BuildDirectory() / "lanternfall-drive", files.Path() / "script"});
    EXPECT_EQ(drive.Wait(), 1);
    EXPECT_THAT(drive.Output(), StartsWith(R"({"ok":false,"error":"unknown command \"fly\""}
{"ok":true,"triangles":)"));
    EXPECT_TRUE(fs::exists(png));
}
