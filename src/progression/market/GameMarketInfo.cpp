/*
 * Builds the lines that show what an upgrade would change. The caller passes a function from level
 * to value, which is evaluated at the current level and the next, and both results go through the
 * same number format.
 */
#include <fmt/format.h>

#include <stdexcept>

#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"
#include "progression/market/GameMarket.h"

std::string GameMarket::GetInfoPattern(std::string title, uint32_t level, const ValueAtLevel& calculateFunc,
                                       GameMarketInfoNumberFormat format) {
    const float current = calculateFunc(level);
    const float next = calculateFunc(level + 1);
    if (!title.empty()) title += ": ";
    // An upgrade that changes nothing shows the single value, without arrow or colour.
    if (next == current) return title + FormatNumber(current, format) + "\n";
    // At level 0 there is no current value worth showing, so only the green one appears, as in
    // "Title: 6".
    if (level > 0) title += FormatNumber(current, format) + " -> ";
    return fmt::format("{}<color=\"green\">{}</color>\n", title, FormatNumber(next, format));
}

std::string GameMarket::InfoLine(std::string_view term, uint32_t level, const ValueAtLevel& calculateFunc,
                                 GameMarketInfoNumberFormat format) {
    return GetInfoPattern(Localization::Translate(term), level, calculateFunc, format);
}

std::string GameMarket::FormatNumber(float number, GameMarketInfoNumberFormat format) {
    switch (format) {
        case GameMarketInfoNumberFormat::FLOAT: return FloatExtension::Fixed(number, 2);
        case GameMarketInfoNumberFormat::BIG_NUMBER: return FloatExtension::Format(number);
        // Takes a share, so 0.25 becomes "25%".
        case GameMarketInfoNumberFormat::PERCENT: return FloatExtension::Fixed(number * 100, 0) + "%";
        case GameMarketInfoNumberFormat::INT: return FloatExtension::Plain(number);
    }
    // Reached only by a value outside the enum.
    throw std::out_of_range("formatFormat");
}
