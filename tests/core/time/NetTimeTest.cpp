#include "core/time/NetTime.h"

#include "core/time/RealtimeTimer.h"
#include "engine/platform/Http.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Process.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

class NetTimeTest : public EngineTest {
protected:
    // The device's clock starts at ten on that day.
    static constexpr char TWO_HOURS_AHEAD[] = "Date: Tue, 15 Jan 2030 12:00:00 GMT\r\n";

    NetTimeTest() {
        setenv("LANTERNFALL_TIME_SERVER_URL", server.Url().c_str(), 1);
        Http::GoOnline();
    }
    ~NetTimeTest() override { unsetenv("LANTERNFALL_TIME_SERVER_URL"); }

    static double Offset() { return (NetTime::Time() - DateTime::Now()).TotalSeconds(); }

    // Answers the request that is under way and gives the errors that this led to. The device's clock stands still.
    std::vector<std::string> Answer(std::string_view header) {
        server.Answer(fmt::format("HTTP/1.1 200 OK\r\n{}\r\n", header));
        std::vector<std::string> errors;
        EXPECT_TRUE(Eventually([&] {
            engine->Tick(0);
            errors = log.TakeErrors();
            return NetTime::Instance()->IsAvailable() || !errors.empty();
        }));
        return errors;
    }

    LoopbackServer server;
};

TEST_F(NetTimeTest, TheServersDateCorrectsTheDeviceAndIsAskedForAgainAtEveryReturn) {
    EXPECT_EQ(Offset(), 0);
    EXPECT_THAT(Answer(TWO_HOURS_AHEAD), ElementsAre());
    EXPECT_EQ(Offset(), 7200);
    RealtimeTimer wait(NetTime::Time().AddSeconds(600));

    // A minute away, in which the player sets the device a day ahead.
    engine->Minimise();
    EXPECT_FALSE(NetTime::Instance()->IsAvailable());
    engine->Restore(60 + 86400);
    EXPECT_THAT(Answer("Date: Tue, 15 Jan 2030 12:01:00 GMT\r\n"), ElementsAre());
    EXPECT_EQ(Offset(), 7200 - 86400);
    EXPECT_EQ(wait.RemainingTime(), 540);
}

TEST_F(NetTimeTest, AnAnswerWithoutAGoodDateIsLoggedAndTheLastOffsetHolds) {
    NetTime::Instance();
    Answer(TWO_HOURS_AHEAD);
    for (const char* header :
         {"", "Date: today\r\n", "Date: Sat, 30 Feb 2030 12:00:00 GMT\r\n", "Date: Tue, 15 Foo 2030 12:00:00 GMT\r\n",
          "Date: Tue, 15 Jan 2030 24:00:00 GMT\r\n", "Date: Wed, 15 Jan 2030 13:00:00 GMT\r\n"}) {
        SCOPED_TRACE(header);
        engine->Minimise();
        engine->Restore(0);
        EXPECT_THAT(Answer(header), ElementsAre(HasSubstr("no valid date")));
        EXPECT_FALSE(NetTime::Instance()->IsAvailable());
        EXPECT_EQ(Offset(), 7200);
    }
}

TEST_F(NetTimeTest, WithASilentServerTheGameRunsOnTheDevicesClockAndEndsQuietly) {
    EXPECT_EQ(Offset(), 0);
    RunSeconds(1);
    EXPECT_FALSE(NetTime::Instance()->IsAvailable());

    // Had a frame waited for the request, it would have timed out, and that is logged.
    engine.reset();
    EXPECT_THAT(log.TakeErrors(), ElementsAre());
}

}  // namespace
