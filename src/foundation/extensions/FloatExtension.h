// The short form in which the whole interface shows numbers: 999, 1.5K, 1.23M, 2.5T, 1aa. Every decimal on the screen
// is written here, in the current language's decimal mark (1,5K in Spanish); saves, configs and logs keep the point.
#pragma once

#include <string>

class FloatExtension {
public:
    // Three significant digits, or one below 1. Infinity and NaN show as "--".
    static std::string Format(float val);
    // With exactly that many decimals: 5.45, 5.00.
    static std::string Fixed(float val, int decimals);
    // As few digits as tell the value: 3, 2.5, 0.125.
    static std::string Plain(float val);

    // The value in units of its power of one thousand, which the second form also gives.
    static float GetFormatedNumber(float value);
    static float GetFormatedNumber(float value, int& i);
};
