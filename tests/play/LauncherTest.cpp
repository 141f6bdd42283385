/*
 * These tests play whole screens through a running game: chests, the end of a level, rewards for
 * time away, the daily gift, the start screen and its buffs. The fixture turns object paths into
 * waits, taps and label texts, and Launch opens a screen from the developer window. Most tests
 * note the coins first, act by pointer, then compare the saved state with what the screen showed.
 * The amounts come from the game itself, so the checks are on differences and multiples of them. A
 * second fixture runs the same way with two environment variables set around the game's whole
 * life.
 */
#include "core/rewards/OfflineReward.h"
#include "core/settings/Settings.h"
#include "core/state/Buffs.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/input/Input.h"
#include "engine/math/Saturate.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "progression/airsupport/AirSupport.h"
#include "progression/offers/CoinGifts.h"
#include "services/ads/Ads.h"
#include "support/PlayScenario.h"
#include "ui/chests/ChestsWindow.h"
#include "ui/dev/CheatsHotkeys.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/level/LevelEndWindows.h"
#include "ui/market/GameMarketWindow.h"
#include "ui/offline/OfflineWindow.h"

namespace {

// Every window here is opened as a developer would: through the launcher, by pointer.
class Launcher : public PlayScenario {
protected:
    // The chests' keys are kept as TICKET consumables, so the tests read the keys left from the
    // saved inventory.
    static uint64_t Tickets() { return Save::Inventory().GetConsumableItemAmount(EnumConsumable::TICKET); }

    // A path without text gives an empty string, so a comparison with a missing label fails. A
    // caller that feeds the result to std::stoi gets an exception instead.
    std::string TextAt(const std::string& path) {
        const Look look = game.LookAround();
        return look.FindText(path) ? look.FindText(path)->text : "";
    }
    // The wait needs a target that is both present and enabled. ASSERT_TRUE leaves only this
    // helper, so on a timeout the tap is skipped and the calling test goes on with its failure
    // recorded.
    void TapOnceInReach(const std::string& path, double seconds = 10) {
        ASSERT_TRUE(game.WaitUntil(
            [&] { return Look::Now().FindTarget(path) && Look::Now().FindTarget(path)->enabled; }, seconds))
            << path;
        game.Tap(path);
    }
    // The button name is the last part of a path in the developer window. That window must be gone
    // 0.3 seconds after the tap, or it would still be listed among the windows the tests look at
    // next.
    void Launch(const std::string& button) {
        game.Open("TestPlayWindow");
        TapOnceInReach("TestPlayWindow/Panel/Buttons/" + button);
        game.Wait(0.3);
        EXPECT_FALSE(game.LookAround().HasWindow("TestPlayWindow"));
    }
    // The section that the remote values chose, of the two that a window holds.
    static std::string Section(const std::string& panel) {
        // Timer is the answer whenever the MiniGame reward is not found, also when the panel
        // itself is missing, so ask only once the window is open.
        return Look::FindObject(panel + "/MiniGame/Reward") ? panel + "/MiniGame" : panel + "/Timer";
    }
    // Past the interstitial that greets the end of a level.
    void WaitForAd() { game.Wait(3.5); }
    // The numbers go into the object names as they are; the tests here use 1 to 3 for both.
    std::string Chest(int row, int column) {
        return fmt::format("ChestsWindow/Panel/Grid/Row{}/Chest{}/Chest", row, column);
    }
    // The prize is read straight after the tap, with no wait between, so its label must show a
    // number by then; std::stoi throws on an empty text.
    int OpenChest(int row, int column) {
        game.Tap(Chest(row, column));
        return std::stoi(TextAt(Chest(row, column) + "/Prize/Label"));
    }
};

// Two tickets are held before the launch. Finding 3 afterwards, and not 5, shows that the count is
// set and not added to.
TEST_F(Launcher, ChestsTakeThreeKeysWhateverWasHeldAndPayWhatTheyShowOnce) {
    game.Give("TICKET", 2);
    Launch("Chests");
    EXPECT_EQ(Tickets(), 3u);
    const uint64_t before = Coins();
    // C++ leaves open which of these calls runs first. The sum does not depend on it, and each
    // call spends one key, so none are left.
    const int prizes = OpenChest(1, 1) + OpenChest(2, 2) + OpenChest(3, 3);
    EXPECT_EQ(Tickets(), 0u);
    // With no key left, a fourth tap must not bring up a prize.
    game.Tap(Chest(1, 2));
    EXPECT_FALSE(Look::FindObject(Chest(1, 2) + "/Prize"));

    TapOnceInReach("ChestsWindow/Panel/Buttons/Claim");
    EXPECT_EQ(Coins(), before + prizes);
    ASSERT_TRUE(game.WaitUntil([] { return !UI::HasWindow<ChestsWindow>(); }, 5));
    EXPECT_TRUE(game.LookAround().HasWindow("MainWindow"));
    // Checked a second time after the window has closed, because a payment made again on closing
    // would come too late for the check above.
    EXPECT_EQ(Coins(), before + prizes);
}

TEST_F(Launcher, KeysFromAVideoCloseTheGameAndWhatIsOpenedMeanwhileIsPaid) {
    // A real video, which stops game time and so the chests' own clock while it plays.
    Ads::SetInterReward(false);
    // The launch leaves three keys, which the next three chests use up.
    Launch("Chests");
    const uint64_t before = Coins();
    int prizes = OpenChest(1, 1) + OpenChest(1, 2) + OpenChest(1, 3);
    TapOnceInReach("ChestsWindow/Panel/Buttons/Keys");
    // Longer than the video, so the tickets are counted when its reward has been given.
    game.Wait(5.5);
    EXPECT_EQ(Tickets(), 3u);
    // The fourth prize joins the sum after the keys have come back, and takes one of the three,
    // which leaves the 2 checked at the end.
    prizes += OpenChest(2, 1);
    // Nobody taps Claim here: the window has to close by itself and still pay all four prizes.
    ASSERT_TRUE(game.WaitUntil([] { return !UI::HasWindow<ChestsWindow>(); }, 5));
    EXPECT_EQ(Coins(), before + prizes);
    EXPECT_EQ(Tickets(), 2u);
}

TEST_F(Launcher, AWinBanksTheMultipliedCoinsOnceAndRebuildsTheLevel) {
    // Adding the difference brings the session to exactly 250 whatever it had earned before: with
    // 40 on the count, 210 are added.
    G::GetSession()->AddEarnedCoins(250 - G::GetSession()->EarnedCoins());
    Launch("Win");
    WaitForAd();
    EXPECT_EQ(TextAt("WinWindow/Panel/Coins/Label"), "+250");
    const uint64_t before = Coins();
    TapOnceInReach("WinWindow/Panel/Reward/Reward/Button");
    const uint64_t banked = Coins() - before;
    // No remainder and at least 500 mean a whole multiplier of 2 or more: 250 times 3 banks 750.
    // The multiplier itself is left open.
    EXPECT_EQ(banked % 250, 0u);
    EXPECT_GE(banked, 500u);
    EXPECT_EQ(TextAt("WinWindow/Panel/Coins/Label"), fmt::format("+{}", banked));
    // The coins fly to the counter before the level is built again.
    ASSERT_TRUE(game.WaitUntil([] { return !UI::IsVisible<WinWindow>(); }, 5));
    // Two waits in turn, first for the win window to go and then for the market to show, so a
    // failure tells which half got stuck.
    ASSERT_TRUE(game.WaitUntil([] { return UI::IsVisible<GameMarketWindow>(); }, 10));

    // The coins that flew in are the only ones left to bank.
    const int shower = G::GetSession()->EarnedCoins();
    // Far below the 250 that were banked, so those are no longer waiting in the session to be paid
    // a second time.
    EXPECT_LE(shower, 15);
    Launch("Win");
    WaitForAd();
    const uint64_t second = Coins();
    // Skip banks the session's coins without a multiplier and leaves the session at zero.
    TapOnceInReach("WinWindow/Panel/Reward/Skip/Button");
    EXPECT_EQ(Coins(), second + shower);
    EXPECT_EQ(G::GetSession()->EarnedCoins(), 0);
}

TEST_F(Launcher, ALossSkipsTheLevelForAVideoAndOtherwisePlaysItAgain) {
    // Noted before both losses, since the first must leave it as it is and the second must raise
    // it by exactly one.
    const int level = Save::Progress().Level();
    Launch("Lose");
    WaitForAd();
    TapOnceInReach("LoseWindow/Panel/Reward/Skip/Button");
    // The level is read only after the boss has come, when the battle that follows the answer is
    // under way.
    WaitForBoss();
    EXPECT_EQ(Save::Progress().Level(), level);
    Launch("Lose");
    WaitForAd();
    TapOnceInReach("LoseWindow/Panel/Reward/Reward/Button");
    WaitForBoss();
    EXPECT_EQ(Save::Progress().Level(), level + 1);
}

TEST_F(Launcher, TimeAwayIsFlownInAsOnePackForEachMultiplierAndTheHudComesBack) {
    // Taken before the launch, so that the windows after the reward can be compared with it as a
    // whole: one missing or one too many fails.
    const auto hud = game.LookAround().windows;
    Launch("Offline");
    EXPECT_FALSE(game.LookAround().HasWindow("GameMarketWindow"));
    EXPECT_TRUE(game.LookAround().HasWindow("CoinsCounterWindow"));
    const int amount = std::stoi(TextAt("OfflineWindow/Panel/Coins/Label"));
    EXPECT_LT(amount, 300);
    const uint64_t before = Coins();
    TapOnceInReach(Section("OfflineWindow/Panel") + "/Reward/Button");
    game.Wait(0.3);
    // One pack is still on its way this soon after the answer, whichever multiplier was drawn; the
    // amount is checked after the flight.
    EXPECT_EQ(G::GetLevel()->GetAirSupport()->RemainingPacks(), 1u);
    EXPECT_FALSE(game.LookAround().HasWindow("OfflineWindow"));
    EXPECT_EQ(game.LookAround().windows, hud);

    // Time for the pack to arrive, as the coins are counted only afterwards.
    game.Wait(20);
    const uint64_t paid = Coins() - before;
    // The multiplier is not fixed here, so any of three passes: an offer of 40 may pay 80, 120 or
    // 200.
    EXPECT_TRUE(paid == 2u * amount || paid == 3u * amount || paid == 5u * amount) << paid << " for " << amount;
}

TEST_F(Launcher, TheTimeAwayPanelWaitsTenMinutesBetweenOffersAndHandsOverItsCoins) {
    // The offer is counted from damage per second, so the player needs somebody who deals damage.
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
    auto& away = dynamic_cast<OfflineReward&>(G::GetTimeRewards().Offline());
    // The clock starts again here. After the 240 seconds below, 360 of the 600 are left, which is
    // the wait the panel has to show.
    away.ResetTime();
    game.Wait(240);
    auto* panel = Assets::Create<OfflineRewardSection>("UI/Offline/RewardSection",
                                                       UI::GetOrCreateWindow<CoinsCounterWindow>()->Object());
    std::vector<Delivery> handed;
    // Connected before Init, so that nothing the panel may send from there on is missed.
    panel->OnNeedReward.Connect(panel, [&](const Delivery& packs) { handed.push_back(packs); });
    panel->Init(away);
    game.Step();
    EXPECT_FALSE(panel->HasReward());
    EXPECT_NEAR(panel->TimeToNextReward().TotalSeconds(), 360, 1);
    const std::string path = Look::PathOf(*panel->Object());
    // The single step has taken a little off the six minutes, hence 5 min 59 and not 6 min.
    EXPECT_THAT(TextAt(path + "/Wait/View/Label"), testing::StartsWith("5 min 59"));

    // One second more than the 360 that were left.
    game.Wait(361);
    ASSERT_TRUE(panel->HasReward());
    const uint32_t offer = away.TryGetReward()->item.amount;
    // Ten minutes of damage: at 3 a second the offer is 1800.
    EXPECT_EQ(offer, Saturate<uint32_t>(G::GetPlayer().GetDamagePerSecond() * 600));
    EXPECT_EQ(TextAt(path + "/Available/Coins/Label"), FloatExtension::Format(static_cast<float>(offer)));
    // Skip takes the offer as it stands, so one delivery of one pack with the same amount is
    // expected, and the ten minutes start over.
    TapOnceInReach(path + "/Available/Reward/Skip/Button");
    ASSERT_EQ(handed.size(), 1u);
    ASSERT_EQ(handed[0].size(), 1u);
    EXPECT_EQ(handed[0][0].Items().at(0).amount, offer);
    EXPECT_FALSE(panel->HasReward());
    EXPECT_NEAR(panel->TimeToNextReward().TotalSeconds(), 600, 1);
}

TEST_F(Launcher, TheDailyWindowPaysMinutesOfDamageOnceAndClosesOnEitherAnswer) {
    Launch("Daily");
    EXPECT_TRUE(game.LookAround().Shows("Today"));
    EXPECT_FALSE(game.LookAround().HasWindow("GameMarketWindow"));
    // The fraction is cut off before doubling, so 12.7 a minute counts as 12 and the first day
    // pays 24. The remainder taken further down needs at least 1 here.
    const uint64_t minutes = static_cast<uint64_t>(CoinGifts::DamagePerMinute());
    uint64_t before = Coins();
    TapOnceInReach(Section("DailyWindow/Panel") + "/Skip/Button");
    game.Wait(0.3);
    EXPECT_EQ(Coins(), before + 2 * minutes);
    EXPECT_FALSE(game.LookAround().HasWindow("DailyWindow"));
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));

    // Each launch brings a fresh ladder, so the first day pays again, times the video's multiplier.
    Launch("Daily");
    before = Coins();
    TapOnceInReach(Section("DailyWindow/Panel") + "/Reward/Button");
    game.Wait(0.3);
    const uint64_t paid = Coins() - before;
    EXPECT_EQ(paid % (2 * minutes), 0u);
    // The skipped day paid twice the minute's damage, so a multiplier of at least two makes this
    // four times: with 30 a minute, 60 before and 120 or more now.
    EXPECT_GE(paid, 4 * minutes);
    EXPECT_FALSE(game.LookAround().HasWindow("DailyWindow"));
}

TEST_F(Launcher, TheStartScreenShowsTheLevelAndHidesOnPlay) {
    // Seven steps up from level 1 give the 8 on the label.
    for (int i = 0; i < 7; ++i) Save::Progress().IncreaseLevel();
    game.Open("MainWindow");
    EXPECT_EQ(TextAt("MainWindow/Level/Label"), "LEVEL 8");
    const Look look = game.LookAround();
    EXPECT_FALSE(look.FindTarget("MainWindow/Shop"));
    EXPECT_FALSE(look.FindTarget("MainWindow/Buffs/Row/Power"));
    // Looks at the texts as well as the targets, since a buff row could be drawn without being
    // open to a tap.
    EXPECT_FALSE(
        std::ranges::any_of(look.texts, [](const auto& label) { return label.path.starts_with("MainWindow/Buffs"); }));
    EXPECT_FALSE(look.HasWindow("GameMarketWindow"));
    game.Tap("MainWindow/Play");
    EXPECT_FALSE(game.LookAround().HasWindow("MainWindow"));
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
}

// The start screen with its shop and buffs, which the plain fixture above finds hidden.
class SwitchedOn : public Launcher {
protected:
    // The variables come before the base SetUp, so that they are in place for whatever it starts.
    void SetUp() override {
        setenv("LANTERNFALL_SHOP_ENABLE", "true", 1);
        setenv("LANTERNFALL_BUFF_SECTION_ENABLE", "true", 1);
        Launcher::SetUp();
    }
    // Unset only after the base has finished, and unset at all because the environment belongs to
    // the process and would carry over to the next test in it.
    void TearDown() override {
        Launcher::TearDown();
        unsetenv("LANTERNFALL_SHOP_ENABLE");
        unsetenv("LANTERNFALL_BUFF_SECTION_ENABLE");
    }
};

TEST_F(SwitchedOn, BuffsAreBoughtLevelByLevelForCoinsUntilTheirLast) {
    game.Open("MainWindow");
    EXPECT_TRUE(game.LookAround().FindTarget("MainWindow/Shop"));
    const std::string power = "MainWindow/Buffs/Row/Power";
    // Exactly enough for two levels: the first costs 100 and leaves 400, the second takes all of
    // that.
    Save::Inventory().SetConsumableItem(EnumConsumable::COIN, 500);
    game.Step(2);
    EXPECT_EQ(TextAt(power + "/Price/Label"), "100");
    // The second tap comes within a tenth of a second, and buys nothing.
    game.Tap(power);
    game.Tap(power);
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF1), 1);
    EXPECT_EQ(Coins(), 400u);
    // Long enough for the next tap to count again.
    game.Wait(0.2);
    game.Tap(power);
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF1), 2);
    EXPECT_EQ(Coins(), 0u);

    // Short of coins, a video buys the level instead.
    game.Wait(0.2);
    // The price turns to Free only once a video is on offer, hence the wait before the tap.
    ASSERT_TRUE(game.WaitUntil([&] { return TextAt(power + "/Price/Label") == "Free"; }, 10));
    game.Tap(power);
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF1), 3);
    EXPECT_EQ(Coins(), 0u);
    WaitForAd();

    game.Give("COIN", 1000000);
    // Level 3 came from the video, so two more purchases reach 5, the last.
    for (int level = 4; level <= 5; ++level) {
        game.Wait(0.2);
        game.Tap(power);
    }
    EXPECT_EQ(Save::Buffs().GetLevel(EnumBuffType::BUFF1), 5);
    game.Step();
    EXPECT_EQ(TextAt(power + "/Message"), "Max");
    // The button stays in place at the last level but is disabled, so the target is still found
    // and can be asked.
    EXPECT_FALSE(game.LookAround().FindTarget(power)->enabled);
}

TEST_F(SwitchedOn, TheShopButtonOpensTheOutfitter) {
    game.Open("MainWindow");
    game.Tap("MainWindow/Shop");
    game.Wait(0.5);
    // The list must hold this window alone, so the start screen has to be gone too.
    EXPECT_THAT(game.LookAround().windows, testing::ElementsAre("MarketUI"));

    // Back on the start screen, and only then in the battle.
    game.Tap("MarketUI/Panel/Close");
    game.Wait(0.5);
    EXPECT_FALSE(game.LookAround().HasWindow("GameMarketWindow"));
    game.Tap("MainWindow/Play");
    game.Wait(0.5);
    EXPECT_TRUE(game.LookAround().HasWindow("GameMarketWindow"));
}

TEST_F(Launcher, DeveloperKeysDoNothingOutsideADevelopmentBuild) {
    if constexpr (GAME_IS_DEV) GTEST_SKIP() << "a development build keeps its keys";
    auto* keys = G::GetLevel()->Object()->AddComponent<CheatsHotkeys>();
    // A reference that turns false when its component is destroyed. The raw pointer could not be
    // asked about that afterwards.
    const Ref<CheatsHotkeys> held(keys);
    const int boss = Boss()->GetLevel();
    const auto windows = game.LookAround().windows;
    // A step between press and release gives the game a frame in which the key is down.
    for (const Key key : {Key{'u'}, Key{'d'}}) {
        Input::PressKey(key);
        game.Step();
        Input::ReleaseKey(key);
    }
    // Held on an empty spot of the HUD's edge.
    game.Down({10, 700});
    game.Wait(2.5);
    game.Up();
    EXPECT_FALSE(held);
    EXPECT_EQ(game.LookAround().windows, windows);
    EXPECT_EQ(Boss()->GetLevel(), boss);
}

}  // namespace
