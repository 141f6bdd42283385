/*
 * Plays challenge runs from ticket to prize and checks how tickets build up over time. A run needs
 * a ticket: StartRun gives one, taps through to the fight and expects an active mode, and Win adds
 * the hits and waits for the result window. WaitForHud then marks the return to the battle. The
 * ticket tests skip the fights and move the clock instead, through restarts, time away and remote
 * values, and compare the amount and the remaining countdown.
 */
#include "core/state/PlayerProgress.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/TicketGenerator.h"
#include "sdk/ads/LocalMediation.h"
#include "services/ads/Ads.h"
#include "services/remote/RemoteData.h"
#include "support/PlayScenario.h"
#include "ui/challenges/ChallengeResultWindow.h"
#include "ui/framework/UI.h"

namespace {
const std::string BUTTON = "TicketButtonWindow/Button";
const std::string FIGHT = "ChallengeAcceptWindow/Panel/Fight";
const std::string VIDEO = "ChallengeResultWindow/Panel/Video/Reward/Button";
const std::string SKIP = "ChallengeResultWindow/Panel/MiniGame/Skip/Button";

class ChallengesTest : public PlayScenario {
protected:
    static BaseChallengeMode& Mode() { return *G::GetLevel()->Challenge(); }
    static TicketGenerator& Tickets() { return G::GetLevel()->Tickets(); }
    // Tiers count from zero, so Prize(1) is the second tier. The value belongs to the challenge
    // current at the time of the call and changes once a challenge is completed.
    static uint64_t Prize(int tier) {
        return Save::Progress().GetCurrentOrFirstChallenge()->tiers[tier].rewards[0].count;
    }
    static void HitTarget(float strength) {
        SendFarmInfo hit;
        hit.Strength = strength;
        Mode().FarmPoint()->TakeFarmInfo(hit);
    }
    void RestartWith(const std::string& remoteValues) {
        dataDirectory.Write("remote_config.json", remoteValues);
        Restart();
        // Gives the remote values time to arrive, since the level can exist before they are
        // loaded, as the clock test below asserts.
        game.Wait(0.5);
    }
    void StartRun() {
        Save::Progress().SetCollectedPoints(4'000'000'000);
        game.Give("TICKET");
        game.Wait(0.5);
        game.Tap(BUTTON);
        game.Tap(FIGHT);
        game.Wait(0.5);
        // A failed assert returns from StartRun alone; Win would still go on to hit and close the
        // mode.
        ASSERT_TRUE(Mode().IsActive());
    }
    // However large a hit is, it completes one tier.
    void Win(int tiers) {
        StartRun();
        for (int i = 0; i < tiers; ++i) HitTarget(1e30f);
        Mode().Close();
        game.WaitForWindow("ChallengeResultWindow");
        game.Wait(0.6);
    }
    void WaitForHud() {
        for (const char* window :
             {"CoinsCounterWindow", "TicketsCounterWindow", "TicketButtonWindow", "MainFarmerHpWindow"})
            game.WaitForWindow(window);
        // The windows alone are not enough: the boss must also take hits again before a test goes
        // on.
        EXPECT_TRUE(Boss()->CanGetDamage());
    }
};

using FirstChallengeTest = BattleScenario;
}  // namespace

TEST_F(FirstChallengeTest, TheTutorialLeadsAKeenPlayerThroughARunToTheFirstBonus) {
    game.Player().Play(300);
    // Each milestone has to be reached within the 300 seconds; their order is not checked.
    EXPECT_TRUE(game.Player().SecondOf("tutorial CHALLENGE"));
    EXPECT_TRUE(game.Player().SecondOf("first challenge"));
    EXPECT_TRUE(game.Player().SecondOf("bonus MONEY"));
}

TEST_F(ChallengesTest, InBothModesARunWithNoTierEndsOnTimeAndBringsTheHudBack) {
    for (const int mode : {0, 1}) {
        RestartWith(fmt::format(R"({{"ChallengeMode": {}}})", mode));
        StartRun();
        game.WaitForWindow(mode == 0 ? "ChallengeProgressWindow" : "ChallengeWithBossTimerWindow");
        EXPECT_EQ(TicketGenerator::Amount(), 0u);
        EXPECT_FALSE(Look::FindObject("CoinsCounterWindow"));
        // A run lasts longer than 29 s. The mode is still active here, and WaitForHud then sits
        // out the rest.
        game.Wait(29);
        EXPECT_TRUE(Mode().IsActive());
        WaitForHud();
        EXPECT_FALSE(UI::IsVisible<ChallengeResultWindow>());
    }
}

TEST_F(ChallengesTest, OnlyTheHighestTierPaysAndOnlyAllTiersMoveOn) {
    const ConfChallenge* first = Save::Progress().GetCurrentChallenge();
    Win(2);
    game.Wait(4);
    game.Tap(SKIP);
    WaitForHud();
    // Two tiers pay the second tier's prize alone, without the first tier's added. The challenge
    // is still the first one, so Prize reads the right table.
    EXPECT_EQ(Coins(), Prize(1));
    EXPECT_TRUE(G::GetPlayer().Bonuses().BonusIsUnlocked(EnumBonusType::MONEY));
    EXPECT_EQ(Save::Progress().GetCurrentChallenge(), first);
    // The third tier completes the challenge, and progress moves on while the result window is
    // still open.
    Win(3);
    EXPECT_EQ(Save::Progress().GetChallengeIndex(*Save::Progress().GetCurrentChallenge()), 1);
}

TEST_F(ChallengesTest, AVideoMultipliesThePrizeAndAFailedOnePaysItPlain) {
    RestartWith(R"({"RewardButtonType": 0})");
    struct Case {
        bool interReward, fails;
    };
    // The failing case comes last, so its fault needs no clearing. One tier never completes a
    // challenge, so Prize(0) means the same in all three cases.
    for (const Case& test : {Case{true, false}, Case{false, false}, Case{false, true}}) {
        game.Wait(5);
        Ads::SetInterReward(test.interReward);
        if (test.fails) RunScoped<LocalMediation>().faults.show[AdFormat::REWARDED_VIDEO] = {};
        const uint64_t before = Coins();
        Win(1);
        const int power = UI::GetWindow<ChallengeResultWindow>()->GetComponentInChildren<BaseRewardSection>()->Power();
        // With a power of 1 a multiplied prize could not be told from a plain one.
        EXPECT_GT(power, 1);
        game.Tap(VIDEO);
        WaitForHud();
        EXPECT_EQ(Coins() - before, Prize(0) * (test.fails ? 1 : power));
    }
}

TEST_F(ChallengesTest, AResultLeftOpenIsPaidOnceAtQuit) {
    Win(1);
    // The first restart must pay the open result, and the second must not pay it again.
    Restart();
    Restart();
    EXPECT_EQ(Coins(), Prize(0));
}

TEST_F(ChallengesTest, EveryGiantCanBeFoughtAndTheBuildingsAreWon) {
    for (int i = 0; i < 4; ++i) {
        // Three tiers complete a challenge, so each round meets the next one; the bank and the
        // merging must be there after the fourth.
        Win(3);
        UI::GetWindow<ChallengeResultWindow>()->Continue();
        WaitForHud();
    }
    EXPECT_TRUE(Level::HasBank());
    EXPECT_TRUE(Player::HasSoldiersMerging());
}

TEST_F(ChallengesTest, TimeAwayAndTimeClosedGiveTicketsOnce) {
    // The sums below fit an interval of about 300 s, so the delay of -1 is not taken as it stands,
    // while the maximum of 9 is.
    RestartWith(R"({"MaxTicketCount": 9, "TicketGenDelay": -1})");
    Restart(200);
    EXPECT_EQ(TicketGenerator::Amount(), 0u);
    // About 205 of 300 seconds have gone, counting the play between the restarts; the tolerance of
    // 8 covers that play.
    EXPECT_NEAR(Tickets().RemainingTime(), 95, 8);
    // With 95 s left, 500 s away give a ticket at 95 and another at 395, and leave some 195 s to
    // go. The plain restart after it must not count the same absence twice.
    Restart(500);
    Restart();
    EXPECT_EQ(TicketGenerator::Amount(), 2u);
    game.Away(100);
    EXPECT_EQ(TicketGenerator::Amount(), 2u);
    // About 95 s are left again, so 550 s bring tickets at 95 and 395 and make four.
    game.Away(550);
    EXPECT_EQ(TicketGenerator::Amount(), 4u);
    game.Away(1e6);
    EXPECT_EQ(TicketGenerator::Amount(), 9u);
    EXPECT_FALSE(Tickets().TryGenerateTickets(1));
}

TEST_F(ChallengesTest, WithNoIntervalAnyAbsenceFillsTheTickets) {
    Tickets().ApplyRequestResult({{{"TicketGenDelay", RemoteValue("0")}, {"MaxTicketCount", RemoteValue("-3")}}});
    Tickets().AddTicketsByTime(TimeSpan::FromSeconds(1));
    // One second is enough when the interval is 0. A maximum of -3 is not used either: the stock
    // fills to five.
    EXPECT_EQ(TicketGenerator::Amount(), 5u);
    EXPECT_EQ(Tickets().RemainingTime(), 0);
}

TEST_F(ChallengesTest, AClockThatWentBackNeverLengthensTheCountdown) {
    struct Case {
        const char* interval;  // the remote interval of the run that saves
        double clockBack;
    };
    // If an absence of -10 s were simply taken off a countdown of 70, it would grow to 80.
    for (const Case test : {Case{"70", 10}, Case{"70", 4000}, Case{"300", 10}}) {
        SCOPED_TRACE(fmt::format("interval {}, clock {} s back", test.interval, test.clockBack));
        Tickets().ApplyRequestResult(
            {{{"TicketGenDelay", RemoteValue(test.interval)}, {"MaxTicketCount", RemoteValue("5")}}});
        const float saved = Tickets().RemainingTime();
        game.Restart(-test.clockBack);
        ASSERT_TRUE(game.WaitUntil([] { return G::GetLevel() != nullptr; }, 15));
        // The two checks that follow are about the time before remote values arrive, so the test
        // stops if they are already there.
        ASSERT_FALSE(G::Remote().DataIsLoaded());
        EXPECT_LE(Tickets().RemainingTime(), saved);
        EXPECT_LE(Tickets().RemainingTime(), Tickets().GetGenerateTime());
        ASSERT_TRUE(game.WaitUntil([] { return G::Remote().DataIsLoaded(); }, 15));
        // Checked again because the arriving interval could reset or stretch the countdown.
        EXPECT_LE(Tickets().RemainingTime(), saved);
        EXPECT_EQ(TicketGenerator::Amount(), 0u);
    }
}

TEST_F(ChallengesTest, AFocusGainCutsAWaitLongerThanTheInterval) {
    G::GetPlayer().SetSkillLevel(EnumSkillType::TICKET_COOLDOWN, 5);
    // The higher skill shortens the interval, but the countdown already running keeps its old
    // length until the focus returns.
    ASSERT_GT(Tickets().RemainingTime(), Tickets().GetGenerateTime());
    game.Away(10);
    EXPECT_LE(Tickets().RemainingTime(), Tickets().GetGenerateTime());
    // The wait ends within a second of the new interval, so the ten seconds away are not taken off
    // the shortened wait.
    EXPECT_GT(Tickets().RemainingTime(), Tickets().GetGenerateTime() - 1);
    EXPECT_EQ(TicketGenerator::Amount(), 0u);
}
