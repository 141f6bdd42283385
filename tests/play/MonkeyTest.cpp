// A careless player on a new, a middle and a late save, each time under other remote values: whatever it presses,
// the game must go on, with its HUD, and answer the next finger.
//
// The number of seeds and the seconds of each come from LANTERNFALL_MONKEY_SEEDS and LANTERNFALL_MONKEY_SECONDS;
// scripts/endure runs the long version. The short one has a seed for each remote variant, so that every variant plays.
#include "core/Session.h"
#include "support/BattleScenario.h"
#include "support/Lengths.h"
#include "support/Stages.h"
#include "ui/framework/UI.h"

namespace {

// Every value that changes what a player meets, one group at a time; the defaults come last.
constexpr std::string_view REMOTE_VARIANTS[] = {
    R"({"ShootingType": 0})",
    R"({"UpgradeTanksType": 1})",
    R"({"NeedShowAdBreak": true, "AdBreakType": 2})",
    R"({"ChallengeMode": 0})",
    R"({"RewardButtonType": 0})",
    R"({"NeedShowAdBreak": true, "AdBreakType": 1})",
    R"({"RewardOnlyMoney": false, "FreeUpgradesForReward": true})",
    R"({"ShowInterAfterCloseWindow": true, "InterStartSec": 5, "InterDelaySec": 5})",
    R"({"AirStrikeButton": false, "RewardInter": false, "CrossPromoStartShow": 20})",
    "{}",
};

struct MonkeyRun {
    int seed;
    Stage stage() const { return static_cast<Stage>(seed % 3); }
    std::string_view remote() const { return REMOTE_VARIANTS[seed % std::size(REMOTE_VARIANTS)]; }
};

void PrintTo(const MonkeyRun& run, std::ostream* out) {
    *out << "seed " << run.seed << " with " << run.remote();
}

class MonkeyTest : public BattleScenario, public testing::WithParamInterface<MonkeyRun> {
protected:
    void SetUp() override {}

    static constexpr const char* HUD[] = {"CoinsCounterWindow", "SettingsButtonWindow", "FarmUIHitBoxWindow"};
    static std::vector<std::string> Paths(const std::vector<Look::Target>& targets) {
        std::vector<std::string> paths;
        for (const Look::Target& target : targets) paths.push_back(target.path);
        return paths;
    }

    // The HUD shows, and a finger reaches the boss.
    static bool IsInBattle(const Look& look) {
        return std::ranges::all_of(HUD, [&](const char* window) { return look.HasWindow(window); }) &&
               look.FindTarget("FarmUIHitBoxWindow/HitBox");
    }

    // What the monkey left open, a player can leave: a board, a popup or an ad break by its way out, a lesson's
    // dialogue by taps and the lesson by doing it, a wheel or an ad once it ends.
    void BackToBattle() {
        for (int tries = 0; tries < 120 && !IsInBattle(game.LookAround()); ++tries) {
            const Look look = game.LookAround();
            const auto wayOut = std::ranges::find_if(look.targets, [](const Look::Target& target) {
                const bool isDialogue =
                    target.path.starts_with("Tutorial") && target.path.find('/') == std::string::npos;
                return target.enabled && (target.path.ends_with("/Close") || target.path.ends_with("/Back") ||
                                          target.path.ends_with("/Skip/Button") || target.path.ends_with("/ToBattle") ||
                                          target.path.ends_with("/Continue") || isDialogue);
            });
            if (UI::IsTutorialActive()) {
                // A lesson holds its windows until they are used, so the player follows it rather than leaving.
                game.Player().Play(1);
            } else {
                if (wayOut != look.targets.end()) game.Tap(wayOut->path);
                game.Wait(1);
            }
        }
    }

    void ExpectPlayable() {
        game.Player().Play(20);
        ASSERT_TRUE(game.WaitUntil(
            [] { return Time::Scale() == 1 && G::GetLevel() && !G::GetLevel()->IsChallengeRunning(); }, 180))
            << "the game stands still, or a challenge never ends";
        const int64_t frame = Time::Frame();
        game.Wait(1);
        EXPECT_GT(Time::Frame(), frame + 30);

        BackToBattle();
        const Look look = game.LookAround();
        ASSERT_TRUE(IsInBattle(look)) << "no way back to the battle from " << testing::PrintToString(look.windows)
                                      << ", where a finger reaches " << testing::PrintToString(Paths(look.targets));
        WaitForBoss();
        // A popup that came up in the meantime, such as the request for a rating, goes first.
        BackToBattle();
        const auto mark = [] { return std::pair(Boss()->GetLevel(), Boss()->CurrentHp()); };
        const auto before = mark();
        game.Tap("FarmUIHitBoxWindow/HitBox");
        EXPECT_TRUE(game.WaitUntil([&] { return mark() != before; }, 5)) << "the boss does not react";
        BackToBattle();
        game.Tap("SettingsButtonWindow/Settings");
        EXPECT_TRUE(game.WaitUntil([] { return std::ranges::count(Look::VisibleWindows(), "SettingsWindow") > 0; }, 2))
            << "the settings do not open";
        EXPECT_EQ(game.Errors(), 0);
    }
};

TEST_P(MonkeyTest, LeavesTheGameRunningWithItsHud) {
    const MonkeyRun run = GetParam();
    dataDirectory.Write("remote_config.json", run.remote());
    Reach(game, run.stage());
    PlayLikeAMonkey(game, LengthFromEnvironment("LANTERNFALL_MONKEY_SECONDS", 15), run.seed);
    ExpectPlayable();
}

std::vector<MonkeyRun> Runs() {
    std::vector<MonkeyRun> runs;
    const double seeds = LengthFromEnvironment("LANTERNFALL_MONKEY_SEEDS", std::size(REMOTE_VARIANTS));
    for (int seed = 0; seed < seeds; ++seed) runs.push_back({seed});
    return runs;
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, testing::ValuesIn(Runs()), [](const auto& info) {
    return fmt::format("{}{}", StageName(info.param.stage()), info.param.seed);
});

}  // namespace
