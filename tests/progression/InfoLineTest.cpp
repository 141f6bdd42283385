/*
 * Checks the text that describes an upgrade: the current value, an arrow and the next value in
 * green. The same numbers are written in English and in Spanish, which differ in the decimal mark.
 */
#include "engine/text/Localization.h"
#include "progression/market/GameMarket.h"
#include "support/EngineTest.h"

using enum GameMarketInfoNumberFormat;

namespace {

using InfoLineTest = EngineTest;

TEST_F(InfoLineTest, EveryNumberFormatWritesTheDecimalMarkOfTheLanguage) {
    // Gives one value at level 3 and the other at any other level, so a pattern asked for level 3
    // sees a current and a next value.
    const auto value = [](float now, float next) {
        return [now, next](uint32_t level) { return level == 3 ? now : next; };
    };
    // INT keeps the fraction of 2.5 but writes 3 bare, PERCENT turns 0.25 into 25%, and equal
    // values drop the arrow.
    const std::tuple<float, float, GameMarketInfoNumberFormat, const char*, const char*> cases[] = {
        {5.45f, 5, FLOAT, "5.45 -> <color=\"green\">5.00</color>\n", "5,45 -> <color=\"green\">5,00</color>\n"},
        {2.5f, 3, INT, "2.5 -> <color=\"green\">3</color>\n", "2,5 -> <color=\"green\">3</color>\n"},
        {0.25f, 0.5f, PERCENT, "25% -> <color=\"green\">50%</color>\n", "25% -> <color=\"green\">50%</color>\n"},
        {1500, 1500, BIG_NUMBER, "1.5K\n", "1,5K\n"},
    };
    for (const auto& [now, next, format, english, spanish] : cases) {
        EXPECT_EQ(GameMarket::GetInfoPattern("", 3, value(now, next), format), english);
        Localization::SetCurrentLanguage("Español");
        EXPECT_EQ(GameMarket::GetInfoPattern("", 3, value(now, next), format), spanish);
        Localization::SetCurrentLanguage("English");
    }
    Localization::SetCurrentLanguage("Español");
    EXPECT_EQ(GameMarket::InfoLine("skillDescShootRate", 3, value(5.45f, 5), FLOAT),
              "Recarga: 5,45 -> <color=\"green\">5,00</color>\n");
}

}  // namespace
