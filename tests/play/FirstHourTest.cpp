// A keen player's first ninety minutes from a new game, by pointer alone: the pace that the content is tuned to.
#include "drive/player/KeenPlayer.h"
#include "support/Scenario.h"

namespace {
constexpr double MINUTE = 60;
constexpr double LONGEST_LULL = 10 * MINUTE;
// A game second costs ten times as much in an unoptimised build (the sanitizers' own), so that plays a quarter hour.
#ifdef NDEBUG
constexpr double PLAYED = 90 * MINUTE;
#else
constexpr double PLAYED = 15 * MINUTE;
#endif

// A unit, a bonus, a building, a location or a feature that a challenge unlocks.
bool IsNews(std::string_view milestone) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"unit ", "bonus ", "building ", "location ", "item "},
        [&](std::string_view kind) { return milestone.starts_with(kind); });
}

struct Due {
    const char* milestone;
    double bySecond;
};
// Each a few minutes after the keen player gets there, so that a slower pace shows.
constexpr Due DUE[] = {
    {"unit SIMPLE", 30},
    {"unit PANZER", 60},
    {"building ADMINISTRATION", 60},
    {"tutorial BEGINING", 60},
    {"tutorial HIRE", 60},
    {"first boss down", 2 * MINUTE},
    {"bonus AIR_STRIKE", 2 * MINUTE},
    {"tutorial AIRSTRIKE", 2 * MINUTE},
    {"first challenge", 5 * MINUTE},
    {"tutorial CHALLENGE", 5 * MINUTE},
    {"bonus MONEY", 5 * MINUTE},
    {"boss POD", 5 * MINUTE},
    {"boss TURREL", 6 * MINUTE},
    {"boss SPHERE_GUN", 9 * MINUTE},
    {"unit HELICOPTER", 10 * MINUTE},
    {"location FACTORY", 12 * MINUTE},
    {"building BANK", 12 * MINUTE},
    {"tutorial BANK", 12 * MINUTE},
    {"boss CATEPILLAR", 15 * MINUTE},
    {"location TUNDRA", 19 * MINUTE},
    {"boss OCTOPUS", 19 * MINUTE},
    {"bonus ATTACK", 28 * MINUTE},
    {"bonus SPEED", 28 * MINUTE},
    {"location ISLAND", 34 * MINUTE},
    {"location DESERT", 41 * MINUTE},
    {"location FOREST", 49 * MINUTE},
    {"item MERGE_HOUSE", 57 * MINUTE},
    {"building MERGE", 57 * MINUTE},
    {"tutorial MERGE", 57 * MINUTE},
    {"first merge", 57 * MINUTE},
    {"building CASINO", 68 * MINUTE},
    {"wheel spun", 68 * MINUTE},
    {"item TANKS_MERGE", 77 * MINUTE},
    {"building LAB", 86 * MINUTE},
    {"first research", 86 * MINUTE},
};
}  // namespace

TEST_F(Scenario, AKeenPlayerFindsSomethingNewEveryTenMinutesOfTheFirstNinety) {
    KeenPlayer& player = game.Player();
    player.Play(PLAYED);

    for (const auto& [milestone, bySecond] : DUE) {
        if (bySecond > PLAYED) continue;
        EXPECT_LE(player.SecondOf(milestone).value_or(INFINITY), bySecond) << milestone;
    }

    double last = 0;
    for (const Milestone& milestone : player.Milestones()) {
        if (!IsNews(milestone.name)) continue;
        EXPECT_LE(milestone.second - last, LONGEST_LULL) << "nothing new before " << milestone.name;
        last = milestone.second;
    }
    EXPECT_LE(PLAYED - last, LONGEST_LULL) << "nothing new at the end";
}
