/*
 * Runs the ads service against a local mediation whose failures can be injected, and checks what
 * the game hears and when its clock is handed back. A reward request stops the game's time as a
 * button would; the service must set the scale to 1 again however the ad ends. Callbacks and
 * events append words to one list, so a single comparison covers both their order and their
 * number. Simulated frames and seconds move the ads along.
 */
#include "services/ads/Ads.h"

#include "engine/platform/RunScoped.h"
#include "sdk/ads/LocalMediation.h"
#include "sdk/ads/LocalPreBid.h"
#include "support/EngineTest.h"

namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointwise;

class AdsTest : public EngineTest {
protected:
    // Looked up anew on each call; a fault set through one call is seen by later ones.
    static LocalMediation& Mediation() { return RunScoped<LocalMediation>(); }

    // Initialisation finishes in a later frame, so a few frames run before the ads are used.
    void StartAds(bool interReward) {
        Ads::Init();
        Ads::SetInterReward(interReward);
        RunFrames(5);
    }

    // As the reward buttons do it.
    void RequestReward() {
        // Clearing the list lets each request be judged alone.
        heard.clear();
        Time::SetScale(0);
        Ads::ShowReward(
            "bonus", Note("received"), [this](const auto&) { heard.push_back("failed"); }, Note("hidden"));
    }

    // The callback keeps its own copy of the word but points at the fixture.
    std::function<void()> Note(std::string what) {
        return [this, what] { heard.push_back(what); };
    }

    // Makes a rewarded load fail after the request under test has finished, to show that the
    // failure does not reach that request's callbacks. The fault stays set, so later rewarded
    // loads fail too.
    void FailALaterLoad() {
        Mediation().faults.load[AdFormat::REWARDED_VIDEO] = {-1, "no fill"};
        Mediation().LoadRewardedVideo();
        RunSeconds(1);
    }

    std::vector<std::string> heard;
    // Declared after the list its handlers write to, and therefore destroyed before it.
    Subscriptions owner;
};

TEST_F(AdsTest, StartsOnceInALaterFrameAndLoadsEverythingEvenWithTimeStoppedAndNoBids) {
    // With game time stopped, start-up and loading must advance on frames or real time.
    Time::SetScale(0);
    RunScoped<LocalPreBid>().failure = "no fill";
    Ads::Init(Note("ready"));
    Mediation().Init("a second caller", {});
    EXPECT_FALSE(Ads::IsInitialized());

    RunFrames(5);
    EXPECT_THAT(heard, ElementsAre("ready"));
    EXPECT_TRUE(Ads::HasRewardVideo() && Ads::HasInterstitialVideo() && Mediation().IsBannerVisible());
    EXPECT_TRUE(log.Saw("Pre-bid banner load failed with error: no fill"));
}

TEST_F(AdsTest, BeforeTheSdkIsReadyRequestsOnlyGiveTheGameBack) {
    Mediation().faults.init = true;
    StartAds(true);
    // A request made before the SDK is ready is not counted either, as the empty list shows.
    Ads::OnInterShowedCountChange().Connect(owner, Note("counted"));
    RequestReward();
    Ads::ShowInterstitial("timer");
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, AVideoPaysAtItsEndOnceAndIsLoadedAgain) {
    StartAds(false);
    Ads::OnRewardShow().Connect(owner, Note("ended"));
    std::optional<double> revenue;
    Mediation().OnImpression.Connect(owner, [&](const ImpressionData& impression) { revenue = impression.revenue; });
    RequestReward();
    RunSeconds(2);
    // The minute in the background does not count towards the video: 2 and 2.8 seconds make 4.8,
    // so nothing has been paid yet.
    engine->Minimise();
    engine->Restore(60);
    RunSeconds(2.8);
    EXPECT_THAT(heard, IsEmpty());
    EXPECT_EQ(Time::Scale(), 0);

    // Reaches 5.2 seconds, past the end of the video.
    RunSeconds(0.4);
    EXPECT_EQ(Time::Scale(), 1);
    // An empty optional compares less than any number, so this also fails if no impression was
    // reported.
    EXPECT_GT(revenue, 0);
    EXPECT_TRUE(Ads::HasRewardVideo());
    FailALaterLoad();
    EXPECT_THAT(heard, ElementsAre("received", "ended", "hidden"));
}

TEST_F(AdsTest, SkippingAVideoForfeitsTheReward) {
    StartAds(false);
    RequestReward();
    RunSeconds(1);
    Mediation().Dismiss();
    // Runs beyond the video's full length, so a reward paid late would be heard.
    RunSeconds(6);
    EXPECT_THAT(heard, ElementsAre("hidden"));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(AdsTest, AVideoThatCannotBeShownOrIsNotReadyFailsOnceAndGivesTheGameBack) {
    StartAds(false);
    // An entry in the table is enough to make showing fail, even with an empty error.
    Mediation().faults.show[AdFormat::REWARDED_VIDEO] = {};
    RequestReward();
    RunFrames(2);
    EXPECT_EQ(Time::Scale(), 1);
    FailALaterLoad();
    EXPECT_THAT(heard, ElementsAre("failed"));

    // No rewarded video is loaded now, so the request fails and the scale is restored within the
    // call, before any frame runs.
    RequestReward();
    EXPECT_EQ(Time::Scale(), 1);
    RunSeconds(5);
    EXPECT_THAT(heard, ElementsAre("failed"));
}

TEST_F(AdsTest, InterRewardPaysAtOnceAndGivesTheGameBackWhateverBecomesOfTheInterstitial) {
    StartAds(true);
    Ads::OnInterShowedCountChange().Connect(owner, Note("counted"));
    // The reward is checked before time runs, since it must be paid inside the request itself.
    const auto expectPaidAndRunningAfter = [&](double seconds) {
        RequestReward();
        EXPECT_THAT(heard, ElementsAre("received"));
        RunSeconds(seconds);
        EXPECT_EQ(Time::Scale(), 1);
    };
    expectPaidAndRunningAfter(3.2);

    Mediation().faults.show[AdFormat::INTERSTITIAL] = {};
    expectPaidAndRunningAfter(0.1);

    // The interstitial now fails to load, so the last request finds none to show and must restore
    // the scale at once.
    Mediation().faults.load[AdFormat::INTERSTITIAL] = {};
    Mediation().LoadInterstitial();
    RunFrames(2);
    expectPaidAndRunningAfter(0);

    FailALaterLoad();
    EXPECT_THAT(heard, ElementsAre("received"));
}

TEST_F(AdsTest, AnInterstitialCanBeClosedAfterASecondAndRequestsAreCountedAcrossRuns) {
    StartAds(true);
    Ads::OnInterShowed().Connect(owner, Note("shown"));
    Ads::OnInterstitialClosed().Connect(owner, Note("closed"));
    Ads::ShowInterstitial("timer");
    // Arrives while the first interstitial is up, so it raises the count without showing anything.
    Ads::ShowInterstitial("refused, but counted");
    EXPECT_THAT(heard, IsEmpty());
    // The first dismissal comes at 0.6 seconds and is ignored; the second, at about 1.2 seconds,
    // closes the ad.
    for (const bool staysOpen : {true, false}) {
        RunSeconds(0.6);
        Mediation().Dismiss();
        RunFrames(2);
        EXPECT_EQ(Mediation().IsShowingAd(), staysOpen);
    }
    EXPECT_THAT(heard, ElementsAre("shown", "closed"));

    RestartEngine();
    int count = 0;
    Ads::OnInterShowedCountChange().Connect(owner, [&](int value) { count = value; });
    StartAds(true);
    Ads::ShowInterstitial("win");
    // Two requests before the restart and one after it.
    EXPECT_EQ(count, 3);
}

TEST_F(AdsTest, FailedLoadsAreRetriedEverMoreSlowlyUntilOneSucceeds) {
    Mediation().faults.load[AdFormat::REWARDED_VIDEO] = AdError{-1, "no fill"};
    Ads::Init();
    std::vector<double> gaps;
    double last = 0;
    Ads::OnRewardFailed().Connect(owner, [&](const AdsFailEventArgs& failure) {
        EXPECT_EQ(failure.Code + " " + failure.Message + " " + failure.Platform, "-1 no fill Mediation");
        // The exchange stores the current time and returns the previous one, giving the time since
        // the last failure.
        gaps.push_back(Time::Now() - std::exchange(last, Time::Now()));
    });
    RunSeconds(20);
    // The delay doubles from 0.2 to 6.4 seconds and then stays there. These retries add up to 19
    // seconds, so they fit in the 20 that were run.
    EXPECT_THAT(gaps, Pointwise(DoubleNear(0.06), {0.0, 0.2, 0.4, 0.8, 1.6, 3.2, 6.4, 6.4}));

    Mediation().faults.load.clear();
    // Longer than the 6.4 second delay, so the pending retry runs and succeeds.
    RunSeconds(7);
    gaps.clear();
    FailALaterLoad();
    // The first gap reaches back to the earlier failures; the second is the first new retry, back
    // at 0.2 seconds.
    EXPECT_NEAR(gaps.at(1), 0.2, 0.06);
}

TEST_F(AdsTest, TheRewardCacheIsRefreshedByGameTime) {
    Ads::Init();
    EXPECT_FALSE(Ads::HasRewardVideo());
    Time::SetScale(0);
    // Frames pass but game time does not, so the cached answer stays false.
    RunSeconds(1);
    EXPECT_FALSE(Ads::HasRewardVideo());
    Time::SetScale(1);
    RunSeconds(0.25);
    EXPECT_TRUE(Ads::HasRewardVideo());
}

}  // namespace
