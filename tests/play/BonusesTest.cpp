/*
 * Plays through the bonuses as a player would, by tapping interface paths and letting game time
 * pass. A bonus reaches the player by two ways: a tile in the bar, which has to be unlocked and
 * then cools down, or an offer window that comes up after a delay. Remote settings shape both, and
 * they are put in place by writing a file and restarting the game. Results are read from the
 * damage on the boss, the units' attack speed, the coins and the labels on screen.
 */
#include "battle/units/BaseFarmer.h"
#include "engine/canvas/input/ScreenContents.h"
#include "foundation/config/Configs.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "sdk/ads/LocalMediation.h"
#include "services/ads/Ads.h"
#include "support/PlayScenario.h"

using enum EnumBonusType;

namespace {
const std::string OFFER = "RewardBonusWindow/Button";
const std::string STRIKE_OFFER = "RewardAirStrikeWindow/Button";

class BonusesTest : public PlayScenario {
protected:
    void SetUp() override {
        PlayScenario::SetUp();
        // Speed is asked for this kind in several tests, and payouts are compared with multiples
        // of the player's damage per second, so someone has to be hired first.
        G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
        game.Wait(0.5);
    }
    void RestartWith(const std::string& remoteValues) {
        // The file has to be there before the restart, as it is the restarted game that picks the
        // values up.
        dataDirectory.Write("remote_config.json", remoteValues);
        Restart();
        game.Wait(0.5);
    }

    static PlayerBonuses& Bonuses() { return G::GetPlayer().Bonuses(); }
    // FindBonus must find the type, because the result is dereferenced unchecked.
    static PlayerBonus& Bonus(EnumBonusType type) { return *Bonuses().FindBonus(type); }
    static std::string Tile(EnumBonusType type) { return fmt::format("BonusesWindow/Dock/Bar/{}", EnumName(type)); }
    static float Speed(EnumClickerType kind) { return G::GetPlayer().GetClicker(kind).AttackSpeedMultiplier(); }
    std::string TextAt(const std::string& path) {
        const Look look = game.LookAround();
        // A missing label and an empty one both give "", so a caller cannot tell them apart.
        return look.FindText(path) ? look.FindText(path)->text : "";
    }
    bool Appears(const std::string& path, double seconds) {
        // Waits in game time and returns as soon as the object exists. Expecting false therefore
        // lets the full number of seconds pass.
        return game.WaitUntil([&] { return Look::FindObject(path) != nullptr; }, seconds);
    }
    // The damage that bonuses deal from this tap on.
    float BonusDamageAfter(const std::string& button, double seconds) {
        float damage = 0;
        // Local because the handler refers to damage, which ends with this call. It is connected
        // before the tap so that the first hit counts.
        Subscriptions watching;
        Boss()->OnApplyFarm.Connect(watching, [&](const ResultFarmInfo& hit) {
            // The font size of the hit's text tells a bonus from the units' ordinary fire, which
            // goes on during the same seconds. Changing that size for bonuses would make this sum
            // zero.
            if (hit.SendInfo.TextData.FontSize == 69) damage += hit.Strength;
        });
        game.Tap(button);
        game.Wait(seconds);
        return damage;
    }
};

// The parameter is passed to Ads::SetInterReward, so the test runs with that setting off and on.
class CoinOfferTest : public BonusesTest, public testing::WithParamInterface<bool> {};
}  // namespace

TEST(BonusLevels, CardsAndCoinsGrowWithTheLevel) {
    int level = 0;
    // Starts at level 0: GetExp(0) is 1, GetExp(1) is 3 and GetExp(8) is 208.
    for (const int cards : {1, 3, 6, 13, 21, 36, 63, 113, 208}) EXPECT_EQ(PlayerBonus::GetExp(level++), cards);
    EXPECT_EQ(PlayerBonus::GetCost(2), 1440000);
}

TEST_F(BonusesTest, TheRocketPaysAndItsCooldownOutlastsAVideoAndARestart) {
    EXPECT_FALSE(Look::FindObject(Tile(MONEY)));
    G::GetSession()->ApplyItem(G::GetConfigs().Get<ConfBonus>("@bonuses/money").id, 5);
    // Taken before the tap: the rocket is worth 30 seconds of the damage per second at this
    // moment.
    const float expected = G::GetPlayer().GetDamagePerSecond() * 30;
    EXPECT_FLOAT_EQ(BonusDamageAfter(Tile(MONEY) + "/Button", 1.5), expected);
    EXPECT_EQ(TextAt(Tile(MONEY) + "/Button/Cooldown"), "2:59");

    // The video shortens the cooldown without ending it. What remains must survive the restart and
    // go on running while the game is away.
    game.Tap(Tile(MONEY) + "/Cut/Button");
    game.Wait(6);
    Restart(60);
    EXPECT_FALSE(Bonus(MONEY).IsReady());
    game.Away(55);
    game.Step(2);
    EXPECT_TRUE(Bonus(MONEY).IsReady());
}

TEST_F(BonusesTest, ABoostIsTakenBackOnlyFromTheGroupsThatGotIt) {
    Bonuses().Unlock(SPEED);
    G::GetPlayer().SetSkillLevel(EnumSkillType::BONUS_COOLDOWN, 5);
    game.Tap(Tile(SPEED) + "/Button");
    // Hired after the boost began, so it never got the factor of 1.5. Dividing every group at the
    // end would leave the tanks at 1 / 1.5, about 0.67, instead of 1.
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    EXPECT_EQ(Speed(EnumClickerType::SIMPLE), 1.5f);
    // The cooldown label shows up when the boost is over, which makes it the signal to wait for.
    ASSERT_TRUE(Appears(Tile(SPEED) + "/Button/Cooldown", 31));
    game.Wait(0.5);
    EXPECT_EQ(Speed(EnumClickerType::SIMPLE), 1);
    EXPECT_EQ(Speed(EnumClickerType::PANZER), 1);
    EXPECT_EQ(TextAt(Tile(SPEED) + "/Button/Cooldown"), "1:24");
}

TEST_F(BonusesTest, CardsAndCoinsRaiseABonusUpToItsLastLevel) {
    const std::string card = "BonusesUpgradeWindow/Panel/Upper/ATTACK";
    Bonuses().Unlock(ATTACK);
    game.Give("CARDS", 3);
    game.Give("COIN", 400000);
    game.Wait(0.2);
    game.Tap("BonusesUpgradeButtonWindow/Button");
    // Three cards are what GetExp(1) asks for, so the bar is full and the purchase leads to level
    // 2.
    for (int i = 0; i < 3; ++i) game.Tap(card + "/Progress/Add");
    game.Tap(card + "/Buy");
    // At least 400000 coins were there, so the purchase took more than 350000.
    EXPECT_LT(Coins(), 50000u);
    // No cards are left, so this tap changes nothing. The 6 is GetExp(2), the need of the new
    // level.
    game.Tap(card + "/Progress/Add");
    EXPECT_EQ(TextAt(card + "/Progress/Bar/Label"), "0/6");
    // Unlocking a bonus that is already unlocked must not set its level back.
    Bonuses().Unlock(ATTACK);
    EXPECT_EQ(Bonus(ATTACK).GetLevel(), 2);

    // Far more than the scale holds: the level stops at 8, and the controls for raising it
    // disappear.
    Bonuses().SetBonus(ATTACK, 99);
    game.Wait(1.1);
    EXPECT_EQ(Bonus(ATTACK).GetLevel(), 8);
    EXPECT_FALSE(Look::FindObject(card + "/Progress") || Look::FindObject(card + "/Buy"));
    EXPECT_FALSE(Bonuses().CanBuyCardByCards());
}

TEST_F(BonusesTest, TheAirStrikeJoinsTheBarOnceThereAreTanks) {
    RestartWith(R"({"AirStrikeDelay": 1, "AirStrikeCooldown": 500, "AirStrikeReduce": 45})");
    // The delay of one second has passed, so it is the lack of tanks that keeps the tile away.
    EXPECT_FALSE(Appears(Tile(AIR_STRIKE), 2));
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    ASSERT_TRUE(Appears(Tile(AIR_STRIKE) + "/Button/Attention/Pointer", 1));
    const float expected = G::GetPlayer().GetDamagePerSecond() * 120;
    EXPECT_NEAR(BonusDamageAfter(Tile(AIR_STRIKE) + "/Button", 6.5), expected, expected / 1000);
    // 500 - 6.5 = 493.5 seconds remain, shown rounded up as 494, which is 8:14. The 45 of
    // AirStrikeReduce is what the video button promises to cut.
    EXPECT_EQ(TextAt(Tile(AIR_STRIKE) + "/Button/Cooldown"), "8:14");
    EXPECT_EQ(TextAt(Tile(AIR_STRIKE) + "/Cut/Button/Content/Label"), "-0:45");
    EXPECT_FALSE(Look::FindObject(Tile(AIR_STRIKE) + "/Button/Attention/Pointer"));
    EXPECT_FALSE(Look::FindObject(STRIKE_OFFER));
}

// The market's hands point at kinds that are not hired yet, and the bar of bonuses sits just above the market.
TEST_F(BonusesTest, TheMarketsHandsLeaveTheBarOfBonusesClear) {
    for (const EnumBonusType type : {MONEY, ATTACK, SPEED}) Bonuses().Unlock(type);
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    game.Give("COIN", 100'000'000'000);
    game.Wait(1);
    const auto overlap = [](SceneObject* a, SceneObject* b) {
        const Rect both = ScreenContents::RectOf(a).Intersection(ScreenContents::RectOf(b));
        // Strict comparison on both axes: rectangles that merely share an edge do not overlap.
        return both.min.x < both.max.x && both.min.y < both.max.y;
    };
    std::vector<SceneObject*> tiles;
    for (const std::string_view type : EnumNames(EnumBonusType{}))
        if (SceneObject* tile = Look::FindObject(fmt::format("BonusesWindow/Dock/Bar/{}", type))) tiles.push_back(tile);
    // With no tiles the checks below would pass without comparing anything; the count of hands at
    // the end guards the other side in the same way.
    ASSERT_GE(tiles.size(), 2u);
    int hands = 0;
    // Through one whole poke of the hands.
    for (int moment = 0; moment < 10; ++moment, game.Wait(0.1)) {
        for (const std::string_view kind : EnumNames(EnumClickerType{})) {
            SceneObject* hand =
                Look::FindObject(fmt::format("GameMarketWindow/Dock/Sections/{}/Button/Attention/Pointer", kind));
            if (!hand) continue;
            ++hands;
            for (SceneObject* tile : tiles) EXPECT_FALSE(overlap(hand, tile)) << kind << " over " << tile->Name();
        }
    }
    EXPECT_GE(hands, 10);
}

TEST_F(BonusesTest, TheOfferedAirStrikeIsFreeOnceAndThenTakesAVideo) {
    // Hired before the restart and needed after it, so this also relies on the unit being saved.
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    RestartWith(R"({"AirStrikeButton": false, "AirStrikeDelay": 2})");
    Ads::SetInterReward(false);
    ASSERT_TRUE(Appears(STRIKE_OFFER, 3));
    EXPECT_GT(BonusDamageAfter(STRIKE_OFFER, 4), 0);

    // Makes showing a rewarded video fail. The second strike depends on one, so no damage may
    // come, and the failure must not leave the game's time stopped or slowed.
    RunScoped<LocalMediation>().faults.show[AdFormat::REWARDED_VIDEO] = {};
    EXPECT_EQ(BonusDamageAfter(STRIKE_OFFER, 4), 0);
    EXPECT_EQ(Time::Scale(), 1);
    RunScoped<LocalMediation>().faults.show.clear();
    ASSERT_TRUE(Appears(STRIKE_OFFER, 10));
    EXPECT_GT(BonusDamageAfter(STRIKE_OFFER, 10), 0);
    // Taking the offer, even twice, is not the same as owning the bonus.
    EXPECT_FALSE(Bonuses().BonusIsUnlocked(AIR_STRIKE));
}

TEST_F(BonusesTest, ARebuiltLevelKeepsTheAirStrikeOnItsBonusButton) {
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    RestartWith(R"({"AirStrikeDelay": 2})");
    G::GetSession()->BuildLevel();
    WaitForBoss();
    // Waits twice the delay, so an offer started by the rebuilt level would have shown itself.
    EXPECT_FALSE(Appears(STRIKE_OFFER, 4));
    EXPECT_TRUE(Look::FindObject(Tile(AIR_STRIKE)));
}

TEST_P(CoinOfferTest, PaysMinutesOfDamageForAVideo) {
    RestartWith(R"({"RewardShowDelay": 10})");
    Ads::SetInterReward(GetParam());
    ASSERT_TRUE(Appears(OFFER, 11));
    // Read before the tap. Coins are unsigned, so the difference below makes sense only while the
    // balance has not dropped.
    const uint64_t before = Coins();
    game.Tap(OFFER);
    game.Wait(6);
    EXPECT_GE(static_cast<float>(Coins() - before), G::GetPlayer().GetDamagePerSecond() * 119);
    EXPECT_FALSE(Look::FindObject(OFFER));
    EXPECT_EQ(Time::Scale(), 1);
}
INSTANTIATE_TEST_SUITE_P(RewardInter, CoinOfferTest, testing::Bool());

// The delay is shorter than the boost, yet the boost's countdown stays in sight until it runs out, and only then does
// the next offer come, to stay up as long as any other.
TEST_F(BonusesTest, ARunningBoostKeepsItsCountdownInSightUntilItEnds) {
    RestartWith(R"({"RewardShowDelay": 1, "RewardOnlyMoney": false})");
    // The wait is long because offers of coins may come before one that carries a boost.
    ASSERT_TRUE(Appears(OFFER + "/Buff", 200));
    game.Tap(OFFER);
    game.Wait(6);
    EXPECT_GE(Speed(EnumClickerType::SIMPLE), 2);
    // Countdowns are compared as text, which works while they have the same number of digits. This
    // start value sorts after any real one, and the strict comparison makes a countdown that
    // stands still fail.
    std::string last = "99:99";
    for (int second = 0; second < 50; ++second, game.Wait(1)) {
        const std::string countdown = TextAt(OFFER + "/Timer/Label");
        ASSERT_FALSE(countdown.empty()) << "after " << second << " s";
        EXPECT_LT(countdown, last);
        EXPECT_TRUE(Look::FindObject(OFFER + "/Buff"));
        EXPECT_FALSE(Look::FindObject(OFFER + "/Money"));
        last = countdown;
    }
    ASSERT_TRUE(game.WaitUntil([] { return !Look::FindObject(OFFER + "/Timer"); }, 12));
    EXPECT_EQ(Speed(EnumClickerType::SIMPLE), 1);
    EXPECT_FALSE(Look::FindObject(OFFER));
    // The delay of one second starts to matter now that the boost is over, so three seconds are
    // enough for the next offer.
    ASSERT_TRUE(Appears(OFFER, 3));
    game.Wait(20);
    EXPECT_TRUE(Look::FindObject(OFFER));
    EXPECT_FALSE(Look::FindObject(OFFER + "/Timer"));
}

TEST_F(BattleScenario, TheCommanderIntroducesTheAirStrike) {
    G::GetPlayer().Bonuses().Unlock(AIR_STRIKE);
    game.WaitForWindow("TutorialAirstrikeBonusWindow");
    // The dialog may take several taps. The loop ends when the window closes, and the limit of ten
    // keeps a stuck window from hanging the test.
    for (int tap = 0; tap < 10 && game.LookAround().HasWindow("TutorialAirstrikeBonusWindow"); ++tap) {
        game.Tap(Vec2{270, 300});
        game.Wait(0.6);
    }
    EXPECT_TRUE(Save::DialogEvents().IsCompleted(EnumDialogEvent::AIRSTRIKE));
}
