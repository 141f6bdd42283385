#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/Process.h"

using testing::HasSubstr;

TEST(CommandLine, HelpAndVersionNeedNoDisplay) {
    const std::tuple<const char*, bool, const char*> cases[] = {
        {"--help", true, "--data-dir"}, {"--version", true, "Lanternfall 1."}, {"--nonsense", false, "--nonsense"}};
    for (const auto& [option, succeeds, words] : cases) {
        Process game({"env", "DISPLAY=", BuildDirectory() / "lanternfall", option});
        EXPECT_EQ(game.Wait() == 0, succeeds) << option;
        EXPECT_THAT(game.Output() + game.ErrorOutput(), HasSubstr(words));
    }
}
