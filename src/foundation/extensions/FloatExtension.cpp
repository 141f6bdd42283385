/*
 * Turns floats into display text. Format scales a value by its power of one thousand, rounds it to
 * three digits and adds the suffix for that power; the text then passes through InLanguage for the
 * decimal mark.
 */
#include "foundation/extensions/FloatExtension.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/text/Localization.h"

namespace {

// Indexed by the power of one thousand. The largest float, about 3.4e38, has power 12, so even one
// step up for rounding stays inside the table.
constexpr std::string_view Digits[] = {"",   "K",  "M",  "B",  "T",  "aa", "bb", "cc", "dd", "ee", "ff",
                                       "gg", "hh", "ii", "jj", "kk", "ll", "mm", "nn", "oo", "pp", "qq"};

int PowerOfThousand(float value) {
    const float magnitude = std::abs(value);
    // The logarithm of 12345 is about 4.09, cut to 4, and 4 / 3 gives 1, for thousands. Below 1
    // the logarithm is negative, so such values keep power 0.
    return std::isfinite(magnitude) && magnitude >= 1 ? int(std::log10(magnitude)) / 3 : 0;
}

// Numbers are written with a point, which each language may show as its own mark.
std::string InLanguage(std::string text) {
    const std::string_view mark = Localization::DecimalMark();
    if (mark == ".") return text;
    // The search resumes after the inserted mark, so a mark that itself holds a point cannot loop
    // forever.
    for (size_t at = text.find('.'); at != text.npos; at = text.find('.', at + mark.size())) text.replace(at, 1, mark);
    return text;
}

}  // namespace

std::string FloatExtension::Format(float val) {
    if (!std::isfinite(val)) return "--";
    if (val == 0) return "0";
    if (std::abs(val) < 1) return InLanguage(fmt::format("{:.1G}", val));

    int power = 0;
    float scaled = GetFormatedNumber(val, power);
    // 999600 scales to 999.6 with power 1; three digits would turn that into 1E+03, so it becomes
    // 1 with power 2, "1M".
    if (std::abs(scaled) >= 999.5f) {  // would round to 1000
        scaled = std::copysign(1.0f, val);
        ++power;
    }
    return InLanguage(fmt::format("{:.3G}{}", scaled, Digits[power]));
}

std::string FloatExtension::Fixed(float val, int decimals) {
    return InLanguage(fmt::format("{:.{}f}", val, std::max(decimals, 0)));
}

std::string FloatExtension::Plain(float val) {
    return InLanguage(fmt::format("{}", val));
}

float FloatExtension::GetFormatedNumber(float value) {
    int power = 0;
    return GetFormatedNumber(value, power);
}

float FloatExtension::GetFormatedNumber(float value, int& i) {
    i = PowerOfThousand(value);
    return float(value / std::pow(1000.0, i));
}
