// The unit upgrade market, and the info lines in which every upgrade in the game shows what it would change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

enum class GameMarketInfoNumberFormat { FLOAT, BIG_NUMBER, PERCENT, INT };

class GameMarket {
public:
    using ValueAtLevel = std::function<float(uint32_t)>;

    // "Title: 5 -> 6" with the next level's value in green, ending in a line break.
    static std::string GetInfoPattern(std::string title, uint32_t level, const ValueAtLevel& calculateFunc,
                                      GameMarketInfoNumberFormat format);
    // The same, with the title given as a term.
    static std::string InfoLine(std::string_view term, uint32_t level, const ValueAtLevel& calculateFunc,
                                GameMarketInfoNumberFormat format);
    static std::string FormatNumber(float number, GameMarketInfoNumberFormat format);
};
