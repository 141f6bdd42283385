#include <set>

#include "engine/platform/Files.h"
#include "engine/platform/Preferences.h"
#include "sdk/ads/CrossPromo.h"
#include "sdk/ads/LocalMediation.h"
#include "sdk/analytics/EventLog.h"
#include "sdk/network/Ping.h"
#include "services/ads/ConfRevenues.h"
#include "services/publisher/AnalyticsManager.h"
#include "services/publisher/ads/AdsManager.h"
#include "services/publisher/ads/CrossPromoController.h"
#include "services/publisher/ads/DisconnectionAdRequester.h"
#include "services/publisher/milestones/ImpressionAchivements.h"
#include "services/publisher/milestones/PlaytimeAchivements.h"
#include "support/EngineTest.h"
#include "support/LoggedEvents.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

class PublisherTest : public EngineTest {
protected:
    // Runs a frame before returning, so that the component has started by the time the test uses
    // it.
    template <class T>
    T* Add() {
        T* component = SceneObject::Create("Publisher")->AddComponent<T>();
        RunFrames();
        return component;
    }
    static void Impress(const std::string& format, std::optional<double> revenue) {
        RunScoped<LocalMediation>().OnImpression(ImpressionData{"unit", "network", format, revenue});
    }
    // The events with this beginning since the last call.
    std::vector<std::string> Take(std::string_view prefix) {
        std::vector<std::string> events = LoggedEvents();
        std::erase_if(events, [&](const std::string& event) { return !event.starts_with(prefix); });
        // The whole file goes, so events that did not match the prefix are lost too and a later
        // call cannot find them.
        std::filesystem::remove(EventFile());
        return events;
    }
    std::filesystem::path EventFile() const { return dataDirectory.Path() / EventLog::FILE_NAME; }
};

TEST_F(PublisherTest, OneTopLevelRootStartsTheLayerAndAResumeStartsAttributionAgain) {
    const std::string root = "components: {PelmoraInternalBehaviour: }";
    Instantiate(root, SceneObject::Create("Parent"))->Destroy();
    // Taking the error also clears it; one left in the log would fail the test when the fixture is
    // destroyed.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("root level")));
    EXPECT_THAT(Pelmora::Settings::UserId(), IsEmpty());

    Instantiate(root);
    const Ref<SceneObject> duplicate = Instantiate(root);
    RunFrames(4);
    EXPECT_FALSE(duplicate);
    EXPECT_TRUE(log.Saw("<color=#00FF00>PelmoraSDK initialized! Version:1.5.0</color>"));
    EXPECT_EQ(AnalyticsManager::GetGameGenre(), GameGenre::Idle);
    EXPECT_THAT(Take(""), ElementsAre("attribution start", "second initialize"));

    engine->Minimise();
    EXPECT_THAT(Take(""), IsEmpty());
    engine->Restore(5);
    EXPECT_THAT(Take(""), ElementsAre("attribution start"));
}

TEST_F(PublisherTest, ThePlayerKeepsTheirIdWhileBothSwitchesAreStored) {
    using Pelmora::Settings;
    EXPECT_LT(Settings::GetStartGameDate(), DateTime::FromLocal(2, 1, 1));
    Settings::Load();
    const std::string id = Settings::UserId();
    EXPECT_THAT(id, testing::MatchesRegex("[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}"));
    EXPECT_TRUE(Settings::IsFirstRun());
    EXPECT_EQ(Settings::GetStartGameDate(), DateTime::Now().AtTimeOfDay(0, 0));

    Preferences::SetInt("vibro", 0);
    Preferences::Save();
    RestartEngine();
    Settings::Load();
    EXPECT_EQ(Settings::UserId(), id);
    EXPECT_FALSE(Settings::IsFirstRun());
    EXPECT_FALSE(Settings::VibrationIsActive());

    // One missing switch is enough for Load to treat the player as new: the id changes, and the
    // vibration switch stored as 0 above is on again.
    Preferences::DeleteKey("sound");
    Settings::Load();
    EXPECT_NE(Settings::UserId(), id);
    EXPECT_TRUE(Settings::VibrationIsActive());
}

TEST_F(PublisherTest, ImpressionMilestonesFireInOrderAndOnceAcrossRuns) {
    Add<ImpressionAchivements>();
    Impress("banner", 5);
    Impress("fullscreen", std::nullopt);
    // Each of the two impressions logs ad_impression_mediation and ad_impression, which share this
    // prefix, hence four. The counts checked after the restart show that neither the banner nor
    // the fullscreen ad without revenue was counted.
    EXPECT_THAT(Take("service ad_impression"), SizeIs(4)) << "forwarded, but not counted";

    // A revenue of 0.02 for one impression is 20 per thousand, which passes the marks of 5 and 15
    // at once, lower first.
    Impress("rewarded video", 0.02);
    EXPECT_THAT(Take("service"), ElementsAre("service ad_impression_mediation", "service ad_impression",
                                             "service total_revenue", "service ad_reward", "service ecpm_5_usd",
                                             "service ecpm_15_usd", "service ad_impressions_1"));
    RunFrames();

    RestartEngine();
    const ImpressionAchivements* tracker = Add<ImpressionAchivements>();
    Impress("fullscreen", 0.02);
    EXPECT_THAT(Take("attribution"), IsEmpty());
    EXPECT_EQ(tracker->RewardedImpressions(), 1);
    EXPECT_EQ(tracker->InterImpressions(), 1);

    Impress("fullscreen", 0.5);
    EXPECT_EQ(Take("attribution").at(0), "attribution h7tv3p");
}

TEST_F(PublisherTest, EveryMilestoneHasATokenOfItsOwn) {
    // One rewarded impression takes the count from 499 to 500, and one more second takes the play
    // time to 24060, which is 401 full minutes, so all the milestones fall due together. A token
    // used twice would collapse in the set and leave fewer than 33.
    Preferences::SetInt("userRewardedImpressions", 499);
    Preferences::SetString("playTime", R"({"value":24059})");
    Add<ImpressionAchivements>();
    Add<PlaytimeAchivements>();
    Impress("rewarded video", 100);
    RunSeconds(1.5);
    const std::vector<std::string> tokens = Take("attribution");
    EXPECT_THAT(std::set(tokens.begin(), tokens.end()), SizeIs(25 + 8));
}

TEST_F(PublisherTest, PlayTimeIsReportedOnceAMinuteAndOutlastsTheRun) {
    Preferences::SetString("playTime", R"({"value":299})");
    Preferences::SetInt("userRewardedImpressions", 2);
    Add<ImpressionAchivements>();
    const PlaytimeAchivements* counter = Add<PlaytimeAchivements>();
    while (counter->PlayTime() < 300) RunFrames();
    // With time stopped the counter stays at 300 for ten more frames. A report made whenever the
    // seconds divide by 60 would repeat on each of them.
    Time::SetScale(0);
    RunFrames(10);
    // 300 seconds are 5.0 minutes, and 5.0 over 2 rewarded impressions is 2.5. This has to be read
    // before Take deletes the file.
    EXPECT_THAT(*Files::Read(EventFile()), HasSubstr(R"({"PlayTime":5.0,"Rewarded Density":2.5})"));
    EXPECT_THAT(Take(""), ElementsAre("events user_profile"));
    engine->Minimise();
    EXPECT_EQ(Preferences::GetString("playTime"), R"({"value":300})");
    engine->Restore(0);

    Time::SetScale(1);
    while (counter->PlayTime() < 360) RunFrames();
    EXPECT_THAT(Take(""),
                ElementsAre("events user_profile", "service PlayTime_5", "events PlayTime_5", "attribution w8bj5x"));

    RestartEngine();
    counter = Add<PlaytimeAchivements>();
    EXPECT_EQ(counter->PlayTime(), 360);
    while (counter->PlayTime() < 420) RunFrames();
    EXPECT_THAT(Take(""), ElementsAre("events user_profile"));
}

TEST_F(PublisherTest, UnreadableSavedTextGivesTheDefault) {
    for (const char* text : {"", "{", "[1]", "90", R"({"value":"90"})"}) {
        Preferences::SetString("number", text);
        Saveable<int> number;
        number.Create({"number", 7});
        EXPECT_EQ(number.Item.Value, 7) << text;
    }
}

TEST_F(PublisherTest, TheAdManagerWaitsTwiceAsLongAfterEachFailedLoad) {
    LocalMediation& mediation = RunScoped<LocalMediation>();
    mediation.faults.load[AdFormat::INTERSTITIAL] = {3, "No fill"};
    std::vector<int> waits;
    double last = 0;
    const Subscriptions owner;
    // Connected before the manager exists, so that its first failure is caught too. Each entry is
    // the time since the previous failure, cut to whole seconds so that a delay of a few frames
    // does not show.
    mediation.Interstitial.OnLoadFailed.Connect(
        owner, [&] { waits.push_back(int(Time::Now() - std::exchange(last, Time::Now()))); });
    Add<AdsManager>();
    // The expected waits add up to 190 seconds, so 192 takes in the eighth failure and ends long
    // before a ninth. The repeated 64 shows where the doubling stops.
    RunSeconds(192);
    EXPECT_THAT(waits, ElementsAre(0, 2, 4, 8, 16, 32, 64, 64));
}

TEST_F(PublisherTest, TheAdManagerRewardsOnlyTheLatestRequest) {
    AdsManager* ads = Add<AdsManager>();
    RunFrames(4);
    std::string rewarded;
    ads->ShowRewardVideo("a", [&] { rewarded += "a"; });
    ads->ShowRewardVideo("b", [&] { rewarded += "b"; });
    RunSeconds(6);
    EXPECT_EQ(rewarded, "b");
}

TEST_F(PublisherTest, TheCrossPromoShowsOnlyOnceItsControllerHasStarted) {
    auto* promo = SceneObject::Create("Promo")->AddComponent<CrossPromoController>();
    promo->ShowExampleCrossPromo();
    EXPECT_FALSE(RunScoped<LocalCrossPromo>().Shown());
    RunFrames();
    promo->ShowExampleCrossPromo();
    EXPECT_EQ(RunScoped<LocalCrossPromo>().Shown(), (CrossPromoArea{5, 30, 25, 30}));
}

struct FakeNetwork final : IPinger {
    struct Ping final : IPing {
        // Holds a reference to the network's switch and not a copy, so a ping that is already
        // waiting completes once the test turns the network back on.
        explicit Ping(const bool& online) : isOnline(online) {}
        bool IsDone() const override { return isOnline; }
        const bool& isOnline;
    };

    std::unique_ptr<IPing> Send(const std::string&) override {
        ++sent;
        return std::make_unique<Ping>(isOnline);
    }

    bool isOnline = true;
    int sent = 0;
};

struct CountingAdManager : Component, IMediationAdManager {
    void RequestAllAds() override { ++requests; }
    int requests = 0;
};

TEST_F(PublisherTest, AdsAreRequestedOnceEachTimeTheConnectionReturns) {
    FakeNetwork& network = ProvideRunScoped<IPinger>(std::make_unique<FakeNetwork>());
    SceneObject* object = Instantiate("components: {InternetChecker: , DisconnectionAdRequester: }");
    const auto* ads = object->AddComponent<CountingAdManager>();
    RunSeconds(0.9);
    EXPECT_EQ(ads->requests, 0);
    RunSeconds(20);
    EXPECT_EQ(ads->requests, 1);
    EXPECT_EQ(network.sent, 8);

    network.isOnline = false;
    RunSeconds(60);
    EXPECT_FALSE(object->GetComponent<DisconnectionAdRequester>()->IsInternetAvailable());
    EXPECT_EQ(network.sent, 12) << "an unanswered round is not repeated";
    network.isOnline = true;
    // The four pings still waiting from the offline minute now read the switch as on, so a few
    // frames are enough for the second request.
    RunFrames(5);
    EXPECT_EQ(ads->requests, 2);
}

TEST(ConfRevenuesTest, EachCountryHasAPlacementOnce) {
    const auto keysOf = [](const std::vector<ConfRevenueItem>& rows) {
        // A repeated pair makes insert return false, which fails the test and names the country;
        // the sizes below catch rows that were lost or added.
        std::set<std::string> keys;
        for (const ConfRevenueItem& row : rows)
            EXPECT_TRUE(keys.insert(row.country + row.placement).second) << row.country;
        return keys;
    };
    EXPECT_THAT(keysOf(ConfRevenues::revenues_HC()), SizeIs(576));
    EXPECT_THAT(keysOf(ConfRevenues::revenues_IDLE()), SizeIs(519));
}

}  // namespace
