/*
 * Checks the widgets that offer a reward for watching an ad: the plain buttons, the falling
 * multiplier and the dial with an arrow. Tests start the ads, offer a section, press its buttons
 * and read the results that its callback collected in answers. LocalMediation stands in for the ad
 * network, and its faults make loading or showing fail. A video stops game time, so several tests
 * check that time runs again afterwards.
 */
#include <set>

#include "engine/canvas/controls/Button.h"
#include "engine/platform/RunScoped.h"
#include "sdk/ads/LocalMediation.h"
#include "services/ads/Ads.h"
#include "support/EngineTest.h"
#include "ui/UiComponents.h"
#include "ui/widgets/reward/RewardSections.h"

using testing::ElementsAre;

namespace {
class RewardSectionTest : public EngineTest {
protected:
    RewardSectionTest() { RegisterUiComponents(); }

    static void StartAds() {
        Ads::Init();
        Ads::SetInterReward(false);
    }

    void Offer(const std::string& kind) {
        section = Instantiate("from: UI/Widgets/" + kind)->GetComponent<BaseRewardSection>();
        // Set before Begin, so that no answer can come before there is someone to hear it.
        section->SetCallback([this](EnumRewardResult result) { answers.push_back(result); });
        section->Begin();
    }

    void OfferWithAnAdReady(const std::string& kind) {
        StartAds();
        // Time for the rewarded video to load, so the section finds it ready when it begins.
        RunSeconds(1);
        Offer(kind);
    }

    Button& Take() { return *section->Object()->Find("Reward/Button")->GetComponent<Button>(); }
    Button& Skip() { return *section->Object()->Find("Skip/Button")->GetComponent<Button>(); }

    // A Ref, because one test destroys the section while its video is still playing.
    Ref<BaseRewardSection> section;
    std::vector<EnumRewardResult> answers;
};

TEST_F(RewardSectionTest, WaitsForAnAdAndOffersTheSkipAfterThreeSeconds) {
    LocalMediation& mediation = RunScoped<LocalMediation>();
    // An entry in the map makes loading fail. It is set before the ads start, or the first load
    // would succeed.
    mediation.faults.load[AdFormat::REWARDED_VIDEO] = {};
    StartAds();
    Offer("RewardButtonsSection");
    RunSeconds(2.9);
    EXPECT_FALSE(Take().IsInteractable());
    EXPECT_FALSE(Skip().Object()->IsActiveSelf());

    mediation.faults = {};
    mediation.LoadRewardedVideo();
    // Brings the wait to 3.9 seconds, past the three after which the skip appears. The ad has
    // loaded by then too, so both buttons can be used.
    RunSeconds(1);
    EXPECT_TRUE(Take().IsInteractable());
    EXPECT_TRUE(Skip().Object()->IsActiveSelf());
    Skip().OnClick();
    EXPECT_THAT(answers, ElementsAre(EnumRewardResult::SKIP));
}

TEST_F(RewardSectionTest, TheTimersMultiplierFallsButNotDuringTheVideo) {
    OfferWithAnAdReady("TimerRewardButtonsSection");
    RunSeconds(2);
    EXPECT_EQ(section->Power(), 4);
    Take().OnClick();
    EXPECT_EQ(Time::Scale(), 0);
    // Long enough for the video to end. The multiplier is still 4 afterwards because its countdown
    // stood still with game time.
    RunSeconds(8);
    EXPECT_THAT(answers, ElementsAre(EnumRewardResult::NEED_REWARD));
    EXPECT_EQ(section->Power(), 4);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Take().Object()->IsActiveSelf());

    // Offering twice must not count down twice as fast.
    for (int i = 0; i < 2; ++i) {
        section->Begin();
        RunSeconds(0.5);
    }
    EXPECT_TRUE(Take().Object()->IsActiveSelf());
    RunSeconds(1.5);
    // Two seconds after the last Begin the power is 4, the same as two seconds into the first
    // offer. A countdown left over from the earlier Begin would have pushed it lower.
    EXPECT_EQ(section->Power(), 4);
    RunSeconds(3);
    EXPECT_EQ(section->Power(), 2);
}

TEST_F(RewardSectionTest, TimeGoesOnAfterAFailureAndAfterAVideoThatOutlivesItsButton) {
    OfferWithAnAdReady("RewardButtonsSection");
    // The ad is loaded but cannot be shown, so the press is answered with FAIL and time must not
    // stay stopped.
    RunScoped<LocalMediation>().faults.show[AdFormat::REWARDED_VIDEO] = {};
    Take().OnClick();
    RunSeconds(3);
    EXPECT_EQ(Time::Scale(), 1);

    RunScoped<LocalMediation>().faults = {};
    Take().OnClick();
    // The section goes while its video plays. Time must start again without it, and no second
    // answer may arrive.
    section->Object()->Destroy();
    RunSeconds(8);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_THAT(answers, ElementsAre(EnumRewardResult::FAIL));
}

TEST_F(RewardSectionTest, TheArrowSweepsEverySectorOfTheDialAndNoGap) {
    OfferWithAnAdReady("MiniGameRewardButtonsSection");
    std::set<int> powers;
    for (int frame = 0; frame < 200; ++frame) {
        RunFrames();
        powers.insert(section->Power());
    }
    // A set is sorted and holds each value once. An arrow between two sectors would give 1, as the
    // next test shows, so the absence of 1 means there is no gap.
    EXPECT_THAT(powers, ElementsAre(2, 3, 5));
}

TEST_F(RewardSectionTest, TheArrowPaysAtLeastOne) {
    const auto powerInTheMiddle = [](const std::string& sectors) {
        return Instantiate("components: {HitGame: {sectors: " + sectors + "}}")->GetComponent<HitGame>()->Power();
    };
    // The arrow of a new dial stands at angle 0, outside 10 to 20, so the power falls back to 1.
    EXPECT_EQ(powerInTheMiddle("[{anglesRange: [10, 20], power: 4}]"), 1);
    // Bounds may be given in either order and include their ends, so 20 to 0 holds angle 0. Both
    // sectors match, and the one listed first decides: 4, not 3.
    EXPECT_EQ(powerInTheMiddle("[{anglesRange: [20, 0], power: 4}, {anglesRange: [-20, 20], power: 3}]"), 4);
}
}  // namespace
