/*
 * Checks in the running game that remote overrides and ads take effect. Each test waits for the
 * level, acts, then reads the session or the screen after a timed wait.
 */
#include "core/G.h"
#include "core/Session.h"
#include "core/state/PlayerProgress.h"
#include "services/ads/Ads.h"
#include "support/Scenario.h"

namespace {

using ServicesTest = Scenario;

TEST_F(ServicesTest, RemoteOverridesReachTheSession) {
    dataDirectory.Write("remote_config.json", R"({"UpgradeTanksType": -2, "ShootingType": 0})");
    game.WaitForLevel();
    game.Wait(1);

    EXPECT_EQ(G::GetSession()->UpgradeTanksType(), EnumUpgradeTanksType::MERGING);
    EXPECT_EQ(G::GetSession()->ShootType(), 0);
}

TEST_F(ServicesTest, AnAdCoversTheGameUntilThePlayerDismissesIt) {
    game.WaitForLevel();
    game.Wait(1);
    Ads::ShowInterstitial("timer");
    game.Wait(0.5);
    EXPECT_THAT(game.LookAround().targets, testing::IsEmpty());
    // The interstitial has now been up for 1.1 seconds; AdsTest shows that a dismissal at 0.6
    // seconds is still refused.
    game.Wait(0.6);
    game.Tap("HouseAds/Card/Close");
    game.Wait(0.2);
    EXPECT_FALSE(game.LookAround().Shows("Back to the fight"));

    Ads::SetInterReward(false);
    Time::SetScale(0);
    Ads::ShowReward("bonus", [] { ADD_FAILURE() << "a skipped video paid"; });
    game.Wait(1.5);
    EXPECT_TRUE(game.LookAround().Shows("Reward in 4"));
    game.Tap("HouseAds/Card/Skip");
    game.Wait(0.2);
    EXPECT_EQ(Time::Scale(), 1);
    // Waits past the end of the five-second video, so a late payment would still reach
    // ADD_FAILURE.
    game.Wait(5);
}

}  // namespace
