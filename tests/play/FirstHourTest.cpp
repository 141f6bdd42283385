// A keen player's first hour from a new game, by pointer alone: the pace that the content is tuned to.
#include "drive/player/KeenPlayer.h"
#include "support/Scenario.h"

namespace {
constexpr double HOUR = 3600;
constexpr double LONGEST_LULL = 600;

// A unit, a bonus, a building, a location or a feature that a challenge unlocks.
bool IsNews(std::string_view milestone) {
    return std::ranges::any_of(
        std::initializer_list<std::string_view>{"unit ", "bonus ", "building ", "location ", "item "},
        [&](std::string_view kind) { return milestone.starts_with(kind); });
}
}  // namespace

TEST_F(Scenario, AKeenPlayerFindsSomethingNewEveryTenMinutesOfTheFirstHour) {
    KeenPlayer& player = game.Player();
    player.Play(HOUR);
    const auto second = [&](std::string_view milestone) { return player.SecondOf(milestone).value_or(INFINITY); };

    EXPECT_LE(second("unit SIMPLE"), 30);
    EXPECT_LE(second("first boss down"), 120);
    EXPECT_LE(second("first challenge"), 300);
    for (const char* milestone : {"unit PANZER",
                                  "unit HELICOPTER",
                                  "bonus MONEY",
                                  "bonus ATTACK",
                                  "bonus SPEED",
                                  "bonus AIR_STRIKE",
                                  "building ADMINISTRATION",
                                  "building BANK",
                                  "building MERGE",
                                  "building CASINO",
                                  "building LAB",
                                  "item TANKS_MERGE",
                                  "location FACTORY",
                                  "location TUNDRA",
                                  "location ISLAND",
                                  "boss POD",
                                  "boss TURREL",
                                  "boss SPHERE_GUN",
                                  "boss OCTOPUS",
                                  "boss CATEPILLAR",
                                  "boss SCORPIONUS",
                                  "tutorial BEGINING",
                                  "tutorial HIRE",
                                  "tutorial CHALLENGE",
                                  "tutorial BANK",
                                  "tutorial MERGE",
                                  "tutorial AIRSTRIKE",
                                  "first merge",
                                  "first research",
                                  "wheel spun"})
        EXPECT_LT(second(milestone), HOUR) << milestone;

    double last = 0;
    for (const Milestone& milestone : player.Milestones()) {
        if (!IsNews(milestone.name)) continue;
        EXPECT_LE(milestone.second - last, LONGEST_LULL) << "nothing new before " << milestone.name;
        last = milestone.second;
    }
    EXPECT_LE(HOUR - last, LONGEST_LULL) << "nothing new at the end of the hour";
}
