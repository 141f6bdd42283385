// What the game makes of the values that it finds in a save, sound or not.
#include "core/rewards/DailyReward.h"
#include "core/rewards/OfflineReward.h"
#include "core/state/EnvironmentsData.h"
#include "core/state/GlobalTime.h"
#include "core/state/PlayerProgress.h"
#include "core/time/NetTime.h"
#include "engine/platform/Files.h"
#include "foundation/config/EnumHelper.h"
#include "support/BattleScenario.h"
#include "support/WholeSave.h"

using enum EnumEnvironment;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::UnorderedElementsAre;

namespace {

class SavedStateTest : public BattleScenario {
protected:
    // Starts the game again from its save, with the change made to the file.
    void RestartWith(const std::function<void(DataGame&)>& change) {
        // The running state goes into the save first, so that the change is made on top of it.
        G::Instance()->UpdateSaveState();
        WholeSave save(GameData::DefaultDataFile());
        // Anything but LOAD would mean that the change lands on a fresh save. A failure here only
        // leaves this helper; a caller that must stop as well wraps the call in
        // ASSERT_NO_FATAL_FAILURE.
        ASSERT_EQ(save.file.TryLoadOrCreateNew().Status, LoadOrCreateStatus::LOAD);
        change(save.game);
        save.file.SaveLocal();
        // The bytes are read before the quit and put back after it, so whatever the quitting game
        // writes to game.dat is replaced by the changed save.
        const std::string bytes = Files::Read(save.file.DataFile()).value();
        game.Quit();
        dataDirectory.Write("game.dat", bytes);
        game.Start();
        WaitForBoss();
    }

    // The damage was mended for good: any error at another start fails the test.
    void TearDown() override { Restart(); }
};

TEST_F(SavedStateTest, ABadTimeIsUnsetAndADayOffTheLadderIsTheFirst) {
    RestartWith([](DataGame& data) {
        data.globalTime.firstEntryTime = "02/30/2030 10:00:00";
        data.timeRewards.daily.nextRewardTime = "tomorrow";
        data.timeRewards.daily.dayIndex = UINT32_MAX;
        data.bonuses.bonuses.at(0).lastUsedTime = "{}";
        data.dailyOffer.nextUpdateTime = "soon";
        data.wheelOfFortune.isFirstEntry = false;
        data.wheelOfFortune.nextUpdateTime = "later";
    });
    // Five errors name the text that is no time, and the sixth is for the day index beyond the
    // ladder.
    EXPECT_THAT(log.TakeErrors(), UnorderedElementsAre(HasSubstr("02/30/2030"), HasSubstr("tomorrow"), HasSubstr("{}"),
                                                       HasSubstr("soon"), HasSubstr("later"), HasSubstr("ladder")));
    // An unset first entry counts from now, so hardly any time is spent, and the next daily reward
    // is a full day away.
    EXPECT_NEAR(Save::GlobalTime().SpentTime().TotalMinutes(), 0, 1);
    const auto& ladder = dynamic_cast<DailyReward&>(G::GetTimeRewards().Daily());
    EXPECT_EQ(ladder.DayIndex(), 0);
    EXPECT_NEAR(ladder.TimeToNextReward().TotalHours(), 24, 0.1);
}

TEST_F(SavedStateTest, WhatIsUnknownOrRepeatedIsSkippedAndTheRestIsKept) {
    RestartWith([](DataGame& data) {
        const uint32_t coin = EnumHelper::IdFromConsumableType(EnumConsumable::COIN);
        // Each entry is an amount and an item id. The first entry for coins wins: 70 remain,
        // neither 79 nor 9.
        data.inventory.purchased = {{5, 12345}, {70, coin}, {9, coin}};
        data.clickers.clickers.at(0).type = EnumClickerType(99);
        data.progress.completed = 50;
        data.progress.sequence = {777};
    });
    EXPECT_THAT(log.TakeErrors(), UnorderedElementsAre(HasSubstr("unknown item 12345"), HasSubstr("repeated item"),
                                                       HasSubstr("unit kind 99"), HasSubstr("unknown level")));
    EXPECT_EQ(Coins(), 70u);
    // The count of completed levels stands by itself: 50 is kept although the only level in the
    // sequence is unknown.
    EXPECT_EQ(Save::Progress().Level(), 50);
    // The kind of the first saved group was overwritten, yet the player has a TAP group at its
    // first level.
    EXPECT_EQ(G::GetPlayer().GetFarmerLevel(EnumClickerType::TAP), 1);
}

TEST_F(SavedStateTest, StrangeValuesInTheOtherListsDoNotStopTheStart) {
    RestartWith([](DataGame& data) {
        data.buffs.buffs = {{EnumBuffType(99), UINT32_MAX}};
        data.bonuses.bonuses.at(0).level = UINT32_MAX;
        data.bonuses.bonuses.emplace_back().type = EnumBonusType(99);
        data.units.units = {{EnumClickerType(99), 1}, {EnumClickerType::SIMPLE, UINT32_MAX}};
        data.clickers.clickers.emplace_back().level = 1;
        data.playerSkills.skills = {{12345, 1}};
        data.city.unlocked = {EnumCityBuilding(99)};
        data.dialogEvents.completed = {EnumDialogEvent(99)};
        data.dailyOffer.offerItems.emplace_back().item = EnumConsumable(99);
        data.wheelOfFortune.lastPackIndex = data.bank.upgrades.capLevel = data.bank.upgrades.gainLevel = UINT32_MAX;
        data.progress.challenge.challengeIndex = data.progress.challenge.tierIndex = UINT32_MAX;
    });
    game.Wait(1);
    Hit(100);
    EXPECT_LT(Boss()->HealthPercent(), 1);
    // Only the unknown skill is reported; the other odd values must pass without an error, and the
    // boss must still take damage.
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("skill with id12345")));
}

TEST_F(SavedStateTest, AnUnknownPlaceOrBossIsTheFirstAndAForeignTemplateIsDrawnAnew) {
    const EnumBoss firstBoss = Save::Environments().CurrentBoss();
    // Each case pairs a part of the expected error with the damage that causes it. The lambdas
    // capture nothing, which lets them convert to plain function pointers.
    const std::pair<const char*, void (*)(DataGame&)> cases[] = {
        {"unknown location 99", [](DataGame& data) { data.environment.current = EnumEnvironment(99); }},
        {"unknown location -1", [](DataGame& data) { data.environment.next_sequence = {EnumEnvironment(-1)}; }},
        {"is empty", [](DataGame& data) { data.environment.sequence.clear(); }},
        {"unknown boss 99", [](DataGame& data) { data.environment.boss = EnumBoss(99); }},
        {"its variants", [](DataGame& data) { data.environment.bossPrefab = "../settings"; }},
    };
    for (const auto& [error, damage] : cases) {
        SCOPED_TRACE(error);
        ASSERT_NO_FATAL_FAILURE(RestartWith(damage));
        // Exactly one error per round also shows that the damage of the round before did not
        // linger in the save.
        EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(error)));
        EXPECT_EQ(Save::Environments().CurrentEnvironment(), CITY);
        EXPECT_EQ(Save::Environments().CurrentBoss(), firstBoss);
        EXPECT_NE(Save::Environments().CurrentBossPrefabPath(), "../settings");
    }
}

TEST_F(SavedStateTest, TheReshuffleAvoidsTheLastTwoPlacesAndEndsEvenWhenItCannot) {
    // Load takes the given round as the current one and Save hands out the round that follows.
    // Whatever the draw, it must hold the same places as often as before.
    const auto nextRoundAfter = [](const std::vector<EnumEnvironment>& round) {
        DataGame data;
        data.environment.sequence = round;
        Save::Environments().Load(data);
        Save::Environments().Save(data);
        EXPECT_TRUE(std::ranges::is_permutation(data.environment.next_sequence, round));
        return data.environment.next_sequence;
    };
    // The last two places are DESERT and TUNDRA, which leaves only CITY to come first. A plain
    // shuffle would start with CITY one time in three, so a single draw could pass by luck.
    for (int draw = 0; draw < 20; ++draw) EXPECT_EQ(nextRoundAfter({CITY, DESERT, TUNDRA}).at(0), CITY);
    // In these rounds the last two places cover every place there is, so the rule cannot be kept.
    // The calls have to return all the same, and the check inside the helper still applies.
    nextRoundAfter({CITY});
    nextRoundAfter({CITY, DESERT});
    nextRoundAfter({CITY, DESERT, CITY});
}

TEST_F(SavedStateTest, ASaveBeforeTheChallengeListIsChosenKeepsTheChallenge) {
    DataGame loaded, saved;
    loaded.progress.challenge.challengeIndex = 2;
    loaded.progress.challenge.ticketTimer = 42;
    PlayerProgress progress(G::GetConfigs());
    progress.Load(loaded);
    // No challenge list has been chosen yet, so the index and the timer must pass from load to
    // save as they came.
    progress.Save(saved);
    EXPECT_EQ(saved.progress.challenge.challengeIndex, 2u);
    EXPECT_EQ(saved.progress.challenge.ticketTimer, 42);

    progress.LoadChallengeData(EnumUpgradeTanksType::MERGING);
    EXPECT_EQ(progress.GetChallengeIndex(*progress.GetCurrentOrFirstChallenge()), 2);
}

TEST_F(SavedStateTest, AGroupSavedAtLevelZeroOrBelowComesBackAsIfJustBought) {
    using enum EnumClickerType;
    const std::set<EnumClickerType> kinds = {SIMPLE, PANZER, HELICOPTER, ROBOT, TAP, SATELLITE};
    for (const int level : {0, -1}) {
        SCOPED_TRACE(level);
        RestartWith([&](DataGame& data) {
            // The list is emptied first, so that each kind has exactly one record and none is
            // dropped as a repeat.
            data.clickers.clickers.clear();
            for (const EnumClickerType kind : kinds) {
                DataClicker& group = data.clickers.clickers.emplace_back();
                group.type = kind;
                // The field is unsigned: -1 is stored as 4294967295, and the error must still name
                // it as level -1.
                group.level = static_cast<uint32_t>(level);
            }
        });
        // One error for each of the six kinds. Taking them empties the log, so the check at the
        // end of the round sees only what came later.
        EXPECT_THAT(log.TakeErrors(), testing::AllOf(testing::SizeIs(kinds.size()),
                                                     testing::Each(HasSubstr(fmt::format("at level {}", level)))));
        for (const EnumClickerType kind : kinds) EXPECT_EQ(G::GetPlayer().GetFarmerLevel(kind), 1) << EnumName(kind);
        // The right level is not enough: a group that came back must also deal damage.
        EXPECT_THAT(KindsThatDealNoDamage(kinds, 60), testing::IsEmpty());
        EXPECT_THAT(log.TakeErrors(), testing::IsEmpty());
    }
}

TEST_F(SavedStateTest, TheOfflineRewardIsOneToTenMinutesOfDamage) {
    RestartWith([](DataGame& data) { data.clickers.clickers.emplace_back().level = 3; });
    const float perMinute = G::GetPlayer().GetDamagePerSecond() * 60;
    // The tolerance below is a second of damage plus one coin. At 10 a minute that is about 1.2,
    // well under the pay of one minute, so neighbouring results stay apart.
    ASSERT_GT(perMinute, 10);

    const ConfOfflineReward conf;
    // An entry time an hour in the future still pays the least, one minute; 600 minutes away are
    // cut to ten.
    for (const auto& [minutesAway, minutesPaid] : {std::pair{-60, 1}, {0, 1}, {4, 4}, {600, 10}}) {
        DataGame data;
        data.timeRewards.offline.lastEntryTime = NetTime::Time().AddSeconds(-60 * minutesAway).ToString();
        OfflineReward reward(conf);
        // Without a loaded entry time there is nothing to pay for.
        EXPECT_FALSE(reward.TryGetReward());
        reward.Load(data);
        // A saved time drops the fraction of its second.
        EXPECT_NEAR(reward.TryGetReward().value().item.amount, perMinute * float(minutesPaid), perMinute / 60 + 1);
    }
}

}  // namespace
