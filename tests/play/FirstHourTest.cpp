// A keen player's first hour from a new game, by pointer alone: the pace that the content is tuned to.
#include "drive/player/KeenPlayer.h"
#include "support/Scenario.h"

namespace {
constexpr double HOUR = 3600;
constexpr double LONGEST_LULL = 600;
// A game second costs ten times as much in an unoptimised build (the sanitizers' own), so that plays the first quarter.
#ifdef NDEBUG
constexpr double PLAYED = HOUR;
#else
constexpr double PLAYED = HOUR / 4;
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
constexpr Due DUE[] = {
    {"unit SIMPLE", 30},         {"first boss down", 120},  {"first challenge", 300},
    {"unit PANZER", 60},         {"bonus AIR_STRIKE", 120}, {"bonus MONEY", 300},
    {"unit HELICOPTER", 600},    {"location FACTORY", 900}, {"building BANK", 900},
    {"tutorial BEGINING", 60},   {"tutorial HIRE", 60},     {"tutorial AIRSTRIKE", 120},
    {"tutorial CHALLENGE", 300}, {"tutorial BANK", 900},    {"boss POD", 300},
    {"boss TURREL", 600},        {"boss SPHERE_GUN", 600},  {"boss CATEPILLAR", 900},
    {"bonus ATTACK", HOUR},      {"bonus SPEED", HOUR},     {"building ADMINISTRATION", 60},
    {"building MERGE", HOUR},    {"building CASINO", HOUR}, {"building LAB", HOUR},
    {"item TANKS_MERGE", HOUR},  {"location TUNDRA", HOUR}, {"location ISLAND", HOUR},
    {"boss OCTOPUS", HOUR},      {"boss SCORPIONUS", HOUR}, {"tutorial MERGE", HOUR},
    {"first merge", HOUR},       {"first research", HOUR},  {"wheel spun", HOUR},
};
}  // namespace

TEST_F(Scenario, AKeenPlayerFindsSomethingNewEveryTenMinutesOfTheFirstHour) {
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
