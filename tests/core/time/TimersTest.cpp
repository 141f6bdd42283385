/*
 * Compares three timers by the time they count: one is fed seconds by hand, one follows unscaled
 * frame time, and one waits for a moment on the device's clock, including time spent minimised.
 * Each is moved on by calling Tick, and completions are counted through a subscription held by the
 * fixture. The last test covers the text form in which dates are saved.
 */
#include "core/time/RealtimeTimer.h"
#include "core/time/SimpleTimer.h"
#include "core/time/Timer.h"
#include "support/EngineTest.h"

namespace {

class TimersTest : public EngineTest {
protected:
    // Stands for the player leaving the game: the clock moves on by these seconds while no frames
    // run.
    void Away(double seconds) {
        engine->Minimise();
        engine->Restore(seconds);
    }

    int completions = 0;
    Subscriptions owner;
};

TEST_F(TimersTest, ACountdownEndsOnlyPastZeroAndNeverShowsLess) {
    Timer timer(4);
    timer.Tick(1);
    EXPECT_EQ(timer.Progress(), 0.25f);
    // The true starts the count afresh. Had the first second been kept, the next tick would reach
    // 3 of 2 and complete the timer.
    timer.SetDesiredTime(2, true);
    timer.Tick(2);
    // Exactly 2 of 2 seconds is not yet the end; time has to run past it.
    EXPECT_FALSE(timer.IsCompleted());
    timer.Tick(1);
    EXPECT_TRUE(timer.IsCompleted());
    EXPECT_EQ(timer.RemainingTime(), 0);
    // A timer without length counts as full, where dividing 0 by 0 would give NaN.
    EXPECT_EQ(Timer(0).Progress(), 1);
}

TEST_F(TimersTest, ASimpleTimerRunsWhileGameTimeStandsStillAndFiresOnceUnlessItRepeats) {
    Time::SetScale(0);
    for (const auto& [repeats, expected] : {std::pair{false, 1}, {true, 3}}) {
        completions = 0;
        SimpleTimer timer(1);
        timer.SetRepeatable(repeats).OnCompleted.Connect(owner, [this] { ++completions; });
        // At 60 frames a second this lasts 3.5 seconds: time for three rounds of the one-second
        // timer, with no fourth close by.
        for (int frame = 0; frame < 210; ++frame, RunFrames()) timer.Tick();
        EXPECT_EQ(completions, expected);
        EXPECT_EQ(timer.IsCompleted(), !repeats);
    }
}

TEST_F(TimersTest, ARealtimeTimerCountsTimeAwayAndFiresOnceForEachTarget) {
    RealtimeTimer timer(DateTime::Now().AddSeconds(100));
    timer.OnCompleted.Connect(owner, [this] { ++completions; });
    const auto completionsAfter = [&](double seconds) {
        Away(seconds);
        timer.Tick();
        return completions;
    };
    // 100 - 40 leaves 60 seconds, so 59 away is too early and 2 more pass it. A further 100 fire
    // nothing until a new target is set.
    timer.ReduceTime(40);
    EXPECT_EQ(completionsAfter(59), 0);
    EXPECT_EQ(completionsAfter(2), 1);
    EXPECT_EQ(completionsAfter(100), 1);
    timer.SetTargetTime(DateTime::Now().AddSeconds(10));
    EXPECT_EQ(completionsAfter(11), 2);
}

TEST(DateTimes, TheSavedFormReadsBackAndNothingElseReads) {
    const DateTime time = DateTime::FromLocal(2024, 3, 7, 18, 5, 9);
    EXPECT_EQ(time.ToString(), "03/07/2024 18:05:09");
    EXPECT_EQ(DateTime::Parse("03/07/2024 18:05:09"), time);
    // Reading is strict: impossible dates, a minute of 60, a missing time and even a trailing
    // blank are refused.
    for (const char* text : {"", "03/07/2024", "02/30/2024 18:05:09", "13/07/2024 18:05:09", "03/07/0000 18:05:09",
                             "03/07/2024 18:60:09", "03/07/2024 18:05:09 "})
        EXPECT_FALSE(DateTime::Parse(text)) << text;
    // However far a sum goes, it can still be saved.
    for (const double seconds : {1e300, -1e300, double(NAN)})
        EXPECT_TRUE(DateTime::Parse(time.AddSeconds(seconds).ToString())) << seconds;
}

}  // namespace
