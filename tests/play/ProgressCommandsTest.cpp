/*
 * Runs text commands on the game and checks that state still reports what give handed out before a
 * restart.
 */
#include "drive/Commands.h"
#include "support/Scenario.h"

using testing::HasSubstr;

TEST_F(Scenario, StateReportsWhatGiveGave) {
    // Five billion does not fit in 32 bits.
    for (const char* line : {"give COIN 5000000000", "give BANK 1", "restart 60"})
        EXPECT_TRUE(RunCommand(game, line).ok) << line;
    EXPECT_FALSE(RunCommand(game, "give GOLD 1").ok);

    EXPECT_THAT(RunCommand(game, "state").json,
                AllOf(HasSubstr(R"("COIN":5000000000)"), HasSubstr(R"("BANK":1)"), HasSubstr(R"("LAB":0)"),
                      HasSubstr(R"("maxHp":650)"), HasSubstr(R"("location":"CITY")"), HasSubstr(R"("TAP":1)")));
}
