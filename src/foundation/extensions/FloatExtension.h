// The short form in which the whole interface shows numbers: 999, 1.5K, 1.23M, 2.5T, 1aa.
#pragma once

#include <string>

class FloatExtension {
public:
    // Three significant digits, or one below 1. Infinity and NaN show as "--".
    static std::string Format(float val);

    // The value in units of its power of one thousand, which the second form also gives.
    static float GetFormatedNumber(float value);
    static float GetFormatedNumber(float value, int& i);
};
