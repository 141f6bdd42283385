/*
 * Checks that two logging classes stamp the same moment differently, one padding it to
 * 14:07:09.045 and the other writing 14:7:9.45, and that a safe line reaches the log watcher but
 * not the history.
 */
#include "foundation/log/Log.h"

#include "support/EngineTest.h"

using Logging = EngineTest;

TEST_F(Logging, TheTwinsStampDifferentlyAndSafeLinesStayOutOfTheHistory) {
    std::tm moment{.tm_sec = 9, .tm_min = 7, .tm_hour = 14, .tm_mday = 1, .tm_year = 130, .tm_isdst = -1};
    WallClock::SetVirtual(std::chrono::system_clock::from_time_t(std::mktime(&moment)) + std::chrono::milliseconds(45));
    EXPECT_EQ(Korvane::Logs::Log::MakeMsg("msg"), "14:07:09.045 0(0) msg\n");

    const std::string before = Log::GetHistory();
    Log::InfoSafe("aside");
    Log::Info("msg");
    EXPECT_EQ(Log::GetHistory(), before + "14:7:9.45 0(0) msg\n");
    EXPECT_TRUE(log.Saw("aside"));
}
