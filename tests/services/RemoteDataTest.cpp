/*
 * Checks how RemoteData turns defaults, a local file or a server's answer into values for its
 * listeners. Load starts the analytics provider, sets the address and lets the request finish; a
 * listener may subscribe before that and wait, or afterwards and be answered within the call. Each
 * answered key is also logged as an event, which LoggedEvents reads back.
 */
#include "services/remote/RemoteData.h"

#include "engine/platform/Http.h"
#include "engine/platform/RunScoped.h"
#include "sdk/remote/LocalRemoteService.h"
#include "services/publisher/ServiceAnalyticsProvider.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Listener : IRemoteListener {
    explicit Listener(std::vector<std::string> keys) : keys(std::move(keys)) {}
    std::vector<std::string> RemoteKeys() const override { return keys; }

    void ApplyRequestResult(const RemoteDataValue& answer) override {
        if (fails) throw std::runtime_error("bad listener");
        for (const auto& [key, value] : answer.Results) heard.push_back(key + "=" + value.StringValue());
    }

    std::vector<std::string> keys;
    std::vector<std::string> heard;
    bool fails = false;
};

class RemoteDataTest : public EngineTest {
protected:
    void Load(const std::string& address = "") {
        SceneObject::Create("Provider")->AddComponent<ServiceAnalyticsProvider>();
        RunFrames();
        // The address has to be set before remote.Load, which starts the request; the ten frames
        // afterwards give the answer time to arrive.
        RunScoped<LocalRemoteService>().SetConfigAddress(address);
        remote.Load();
        RunFrames(10);
    }

    RemoteData remote;
};

TEST_F(RemoteDataTest, EachSubscriptionIsAnsweredOnceWithItsOwnKeysWhichAreReportedInTableOrder) {
    Listener early({"QuestMultiplier", "Unknown", "DailyOfferTime", "QuestMultiplier"});
    EXPECT_TRUE(remote.Subscribe(early));
    // False because this listener is already waiting. Once the data is loaded nothing waits any
    // more, so the late listener gets true and a full answer both times.
    EXPECT_FALSE(remote.Subscribe(early));
    Load();
    Listener late({"RewardInter"});
    EXPECT_TRUE(remote.Subscribe(late));
    EXPECT_TRUE(remote.Subscribe(late));

    // The unknown key is dropped, the repeated one is answered once, and the order is that of the
    // table and not of the request.
    EXPECT_THAT(early.heard, ElementsAre("DailyOfferTime=8.00", "QuestMultiplier=0.5"));
    EXPECT_THAT(late.heard, ElementsAre("RewardInter=true", "RewardInter=true"));
    EXPECT_THAT(LoggedEvents(), ElementsAre("events remote_DailyOfferTime_8.00", "events remote_QuestMultiplier_0.5",
                                            "events remote_RewardInter_true", "events remote_RewardInter_true"));
    EXPECT_TRUE(log.Saw("Fill 30 items is completed."));
}

TEST_F(RemoteDataTest, AMalformedValueOrABadListenerSpoilsNothingElse) {
    dataDirectory.Write("remote_config.json",
                        R"({"AirStrikeButton": "maybe", "DailyOfferTime": "25.00", "InterDelaySec": [1],
        "MaxTicketCount": 2.5, "RewardInter": false, "TankPriceMult": 2.5, "TicketGenDelay": "60"})");
    Listener failing({});
    failing.fails = true;
    remote.Subscribe(failing);
    // This listener is destroyed at the end of the statement, before the load, so its subscription
    // has to end with it or the answer would reach a dead object.
    remote.Subscribe(*std::make_unique<Listener>(std::vector<std::string>{"RewardInter"}));
    Listener listener({"AirStrikeButton", "DailyOfferTime", "InterDelaySec", "MaxTicketCount", "RewardInter",
                       "TankPriceMult", "TicketGenDelay"});
    remote.Subscribe(listener);
    Load();

    // A value of the wrong kind leaves the default: "maybe" gives true, [1] gives 45, and 2.5 for
    // a whole number gives 5. A number written as text, such as "60", is accepted.
    EXPECT_THAT(listener.heard,
                ElementsAre("AirStrikeButton=true", "DailyOfferTime=8.00", "InterDelaySec=45", "MaxTicketCount=5",
                            "RewardInter=false", "TankPriceMult=2.5", "TicketGenDelay=60"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("bad listener")));
}

TEST_F(RemoteDataTest, AServerOverridesTheDefaultsOnlyWithAGoodAnswer) {
    const std::string json = R"({"MaxTicketCount": 9})";
    const std::pair<HttpResponse, std::string> cases[] = {
        {{.status = 200, .body = json}, "9"},
        {{.status = 500, .body = json}, "5"},
        {{.status = 200, .body = "{oops"}, "5"},
        {{.status = 200, .body = "[9]"}, "5"},
        {{.error = "Timeout"}, "5"},
    };
    // The same RemoteData serves all the cases, so the 9 from the first must not survive into the
    // second load, which has to fall back to 5.
    for (const auto& [response, expected] : cases) {
        RestartEngine();
        Http::GoOffline([answer = response](const HttpRequest&) { return answer; });
        Load("https://config.example");
        Listener listener({"MaxTicketCount"});
        remote.Subscribe(listener);
        EXPECT_THAT(listener.heard, ElementsAre("MaxTicketCount=" + expected)) << response.body;
        EXPECT_EQ(log.TakeErrors().size(), expected == "9" ? 0u : 1u);
    }
}

TEST_F(RemoteDataTest, NothingArrivesFromAServiceThatIsNotAvailable) {
    RunScoped<LocalRemoteService>().status = {3, "UpdateRequired"};
    Load();
    EXPECT_FALSE(remote.DataIsLoaded());
    EXPECT_EQ(ServiceAnalyticsProvider::App(), nullptr);
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Could not resolve all service dependencies: UpdateRequired"));
}

}  // namespace
