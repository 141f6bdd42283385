// Saves at three points of a game, each made by playing it.
#pragma once

#include <string_view>

#include "drive/Driver.h"

enum class Stage { NEW, MIDDLE, LATE };

inline std::string_view StageName(Stage stage) {
    constexpr std::string_view NAMES[] = {"New", "Middle", "Late"};
    return NAMES[static_cast<int>(stage)];
}

// Plays up to that point and restarts, so that the game goes on from the save that it wrote itself.
inline void Reach(Driver& game, Stage stage) {
    game.Start();
    if (stage == Stage::NEW) return;
    if (stage == Stage::LATE) {
        for (const char* item : {"CHIP", "RESEARCH_TOKEN", "TICKET", "CARDS", "PANZER_SKILL_POINTS",
                                 "HELICOPTER_SKILL_POINTS", "SATELLITE_SKILL_POINTS"})
            game.Give(item, 500);
        for (const char* building : {"BANK", "LAB", "MERGE_HOUSE", "WHEEL_OF_FORTUNE", "TANKS_MERGE"})
            game.Give(building);
    }
    game.Give("COIN", stage == Stage::MIDDLE ? 1'000'000 : 1'000'000'000'000);
    game.Player().Play(stage == Stage::MIDDLE ? 120 : 300);
    game.Restart(60);
}
