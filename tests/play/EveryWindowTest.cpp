#include "support/Scenario.h"

// Every type of window that the game has opens on a fresh start, with the arguments that the driver gives it, and
// nothing goes wrong while it springs in and settles.
TEST_F(Scenario, EveryWindowOpens) {
    // These close themselves as soon as they are shown: the first lesson's dialogue ends at once.
    const std::set<std::string> closeAtOnce{"TutorialBeginWindow"};
    const std::vector<std::string> names = game.WindowNames();
    ASSERT_GT(names.size(), 40u);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        game.Restart();
        game.Open(name);
        game.Wait(0.5);
        EXPECT_NE(game.LookAround().HasWindow(name), closeAtOnce.contains(name));
        EXPECT_EQ(game.Errors(), 0);
    }
}
