/*
 * Restarts the game under chosen remote values and watches when interstitials, the gift break, the
 * rating prompt, reminders, audio ad consent and the cross promotion come. The fixture writes the
 * values, restarts and then counts requests for an interstitial; the tests let game time pass and
 * read that counter, the windows or the files in the data directory. Values have to be written
 * before the restart that is to read them, and the counter is connected after it.
 */
#include <nlohmann/json.hpp>

#include "core/state/PlayerProgress.h"
#include "core/time/DateTime.h"
#include "engine/platform/Files.h"
#include "sdk/Sdks.h"
#include "sdk/ads/AudioAds.h"
#include "services/ads/Ads.h"
#include "support/PlayScenario.h"
#include "ui/framework/UI.h"
#include "ui/prompts/AdBreakWindows.h"
#include "ui/prompts/RateUsWindow.h"

namespace {
class PacingScenario : public PlayScenario, public Tracked {
protected:
    // Long after the first entry, with an interstitial every five seconds.
    void RestartWith(const std::string& moreValues) {
        // moreValues is spliced in behind the first value, so it must be empty or begin with a
        // comma.
        dataDirectory.Write("remote_config.json", R"({"InterDelaySec": 5)" + moreValues + "}");
        Restart(600);
        CountRequests();
    }
    void CountRequests() {
        // This only adds to the count and never clears it, so a test that restarts more than once
        // must zero requests itself.
        Ads::OnInterstitialShowRequested().Connect(this, [this](const std::string&) { ++requests; });
    }
    bool AdComesWithin(double seconds) {
        return game.WaitUntil([this] { return requests > 0; }, seconds);
    }
    std::string File(const char* name) const { return Files::Read(dataDirectory.Path() / name).value_or(""); }

    int requests = 0;
};
}  // namespace

TEST_F(PacingScenario, ANewPlayerIsLeftAlonePastTheUsualDelay) {
    dataDirectory.Write("remote_config.json", R"({"InterDelaySec": 1, "InterStartSec": 25})");
    Restart();
    CountRequests();
    // The delay of 1 alone would allow an ad in these six seconds; the start value of 25 holds it
    // back. Both waits together reach 26.
    EXPECT_FALSE(AdComesWithin(6));
    EXPECT_TRUE(AdComesWithin(20));
}

TEST_F(PacingScenario, TheGiftBreakPaysBeforeItsAd) {
    RestartWith(R"(, "NeedShowAdBreak": true, "AdBreakType": 2)");
    game.WaitForWindow("AdBreakWindowVariant2");
    const auto before = static_cast<float>(Coins());
    EXPECT_EQ(requests, 0);
    ASSERT_TRUE(AdComesWithin(3));
    // Either size of gift passes, 24 or 36 seconds of damage: at 10 a second, 240 or 360 coins,
    // give or take one.
    const float dps = G::GetPlayer().GetDamagePerSecond();
    EXPECT_THAT(static_cast<float>(Coins()) - before,
                testing::AnyOf(testing::FloatNear(24 * dps, 1), testing::FloatNear(36 * dps, 1)));
}

TEST_F(PacingScenario, AfterACloseThereIsOneAdWithOrWithoutABreak) {
    for (const bool hasBreak : {false, true}) {
        // The counter outlives the restart, so the second round would otherwise begin with the ad
        // of the first.
        requests = 0;
        RestartWith(fmt::format(R"(, "ShowInterAfterCloseWindow": true, "NeedShowAdBreak": {})", hasBreak));
        // Eight seconds is past the delay of five, so it is the closed window and not the clock
        // that brings the ad.
        EXPECT_FALSE(AdComesWithin(8));
        game.Tap("SettingsButtonWindow/Settings");
        game.Tap("SettingsWindow/Panel/Close");
        game.Wait(1);
        if (hasBreak) game.Tap("AdBreakWindowVariant1/Panel/Continue");
        game.Wait(1);
        EXPECT_EQ(requests, 1);
        EXPECT_FALSE(UI::IsVisible<AdBreakWindowVariant1>());
    }
}

TEST_F(PacingScenario, TheRatingIsAskedAfterTheFirstBossAndAgainUntilOneIsSent) {
    dataDirectory.Write("remote_config.json", R"({"RateUsTimer": 2})");
    Restart();
    game.Wait(1);
    KillBoss();
    game.WaitForWindow("RateUsWindow");
    game.Tap("RateUsWindow/Panel/Close");
    game.Wait(1);
    EXPECT_FALSE(UI::IsVisible<RateUsWindow>());
    // A close without a rating settles nothing: with a timer of 2 the prompt is back within 3
    // seconds.
    game.WaitForWindow("RateUsWindow", 3);

    for (const char* path : {"Rating/Stars/Two/Lit", "Rating/Rate", "Feedback/Comment"})
        game.Tap(std::string("RateUsWindow/Panel/") + path);
    game.Type("slow {0}");
    game.Tap("RateUsWindow/Panel/Feedback/Send");
    game.Tap("RateUsWindow/Panel/Closing/Done");
    // Twice the timer of 2, so a prompt that was still pending would be back by now.
    game.Wait(4);
    EXPECT_FALSE(UI::IsVisible<RateUsWindow>());
    EXPECT_TRUE(Save::Progress().WasAskReview());
    EXPECT_EQ(game.OpenedUrls().size(), 1u);
    game.Quit();
    EXPECT_THAT(File("events.jsonl"), testing::HasSubstr(R"("2 Stars":"Comment: \"slow {0}\"")"));
}

TEST_F(PacingScenario, RemindersReplaceThoseOfAnEarlierQuit) {
    Ladder().ResetTime();
    Restart();
    game.Quit();
    const auto file = nlohmann::json::parse(File("notifications.json"));
    std::vector<int> daysAtSeven;
    int atTen = 0;
    for (const auto& reminder : file.at("notifications")) {
        const auto date = DateTime::FromStamp(reminder.at("fireTime").get<double>()).Local();
        if (date.Hour == 19) daysAtSeven.push_back(date.Day);
        if (date.Hour == 10 && date.Day == 16) ++atTen;
    }
    // The match counts duplicates, so a plan kept from the earlier quit would show as a day that
    // stands twice.
    EXPECT_THAT(daysAtSeven, testing::UnorderedElementsAre(15, 16, 17));
    EXPECT_EQ(atTen, 1) << "tomorrow's gift";
}

TEST_F(PacingScenario, AudioAdsGetConsentOnceTheyHaveStartedUnlessSwitchedOff) {
    for (const int timer : {30, -1}) {
        RestartWith(fmt::format(R"(, "AudioAdsTimer": {})", timer));
        // Fetched again in each round, after the restart; the cast to a reference throws if
        // another implementation is in use.
        auto& audio = dynamic_cast<LocalAudioAds&>(Sdks::AudioAds());
        EXPECT_FALSE(audio.hasConsent);
        audio.isInitialized = true;
        game.Step(2);
        EXPECT_EQ(audio.hasConsent, timer != -1);
    }
}

TEST_F(PacingScenario, TheCrossPromotionComesForItsTimeAndAgainAfterItsPause) {
    dataDirectory.Write("remote_config.json", R"({"CrossPromoStartShow": 10, "CrossPromoDuration": 3})");
    Restart(600);
    const auto shown = [] { return UI::IsVisible<CrossPromoPreview>(); };
    ASSERT_TRUE(game.WaitUntil(shown, 15));
    EXPECT_TRUE(game.LookAround().Shows("Burrow Brigade"));
    // Shown for 3 seconds: still there after 2.8, gone by 3.3. The start value of 10 is also the
    // pause, so nothing comes for 9.5 seconds and the preview is back within the next one.
    game.Wait(2.8);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(game.WaitUntil([&] { return !shown(); }, 0.5));
    EXPECT_FALSE(game.WaitUntil(shown, 9.5));
    EXPECT_TRUE(game.WaitUntil(shown, 1));
}
