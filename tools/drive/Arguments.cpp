/*
 * Hands out a line's words from the left. The constructor and Word keep the rest trimmed at both
 * ends, so it is empty exactly when no word is left. Number, Seconds and Point build on Word and
 * use up a word even when they then refuse it. The rest is only a view, so the line must outlive
 * the object.
 */
#include "drive/Arguments.h"

#include <charconv>

namespace {
constexpr std::string_view SPACE = " \t\r";
// Thirty years: more would run the wall clock off its range.
constexpr double MOST_SECONDS = 1e9;

// For "  a b " the first is 2 and the last 4, which leaves 3 characters.
std::string_view Trimmed(std::string_view text) {
    const size_t first = text.find_first_not_of(SPACE);
    return first == std::string_view::npos ? "" : text.substr(first, text.find_last_not_of(SPACE) + 1 - first);
}

// The whole word must be a finite number: "12px" and "inf" are both refused.
std::optional<double> ToNumber(std::string_view word) {
    double number = 0;
    const auto [end, error] = std::from_chars(word.begin(), word.end(), number);
    if (error != std::errc() || end != word.end() || !std::isfinite(number)) return {};
    return number;
}
}  // namespace

Arguments::Arguments(std::string_view line) : _rest(Trimmed(line)) {}

bool Arguments::NextIsNumber() const {
    return ToNumber(_rest.substr(0, _rest.find_first_of(SPACE))).has_value();
}

std::string Arguments::Word() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    const std::string word(_rest.substr(0, _rest.find_first_of(SPACE)));
    _rest = Trimmed(_rest.substr(word.size()));
    return word;
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto number = ToNumber(word)) return *number;
    throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
}

double Arguments::Seconds() {
    const double seconds = Number();
    if (seconds < 0 || seconds > MOST_SECONDS)
        throw std::invalid_argument(fmt::format("{} s is out of range", seconds));
    return seconds;
}

Vec2 Arguments::Point() {
    const double x = Number();
    return {x, Number()};
}

std::string Arguments::Rest() {
    if (IsEmpty()) throw std::invalid_argument("an argument is missing");
    return std::string(std::exchange(_rest, {}));
}
