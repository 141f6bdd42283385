/*
 * Keeps a remote value as text and converts it afresh at each read, so a bad value shows up only
 * when somebody asks for the wrong type. Typed defaults are formatted into the same text and then
 * read back by the same rules.
 */
#include "sdk/remote/RemoteValue.h"

#include <cctype>
#include <charconv>

namespace {

[[noreturn]] void Refuse(std::string_view text, std::string_view kind) {
    throw std::invalid_argument(fmt::format("'{}' is not {}", text, kind));
}

template <class Number>
Number Parse(const std::string& text, std::string_view kind) {
    constexpr std::string_view SPACE = " \t\r\n";
    std::string_view digits = text;
    // For blank text both searches find nothing; the min and the wrap of npos + 1 to 0 leave an
    // empty view, which from_chars rejects.
    digits.remove_prefix(std::min(digits.find_first_not_of(SPACE), digits.size()));
    digits = digits.substr(0, digits.find_last_not_of(SPACE) + 1);
    // std::from_chars accepts no leading plus, so "+5" is cut to "5", while "+-5" keeps its plus
    // and is refused.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);

    Number number{};
    const char* last = digits.data() + digits.size();
    const auto [end, error] = std::from_chars(digits.data(), last, number);
    // Trailing characters ("12abc"), out-of-range numbers, infinities and NaN are refused too.
    if (error != std::errc() || end != last || !std::isfinite(number)) Refuse(text, kind);
    return number;
}

}  // namespace

RemoteValue RemoteValue::FromDefault(const RemoteDefault& value) {
    return RemoteValue(std::visit([](const auto& typed) { return fmt::format("{}", typed); }, value));
}

bool RemoteValue::BooleanValue() const {
    std::string word = _text;
    for (char& letter : word) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (word == yes) return true;
    }
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (word == no) return false;
    }
    Refuse(_text, "a boolean");
}

int64_t RemoteValue::LongValue() const {
    return Parse<int64_t>(_text, "an integer");
}

double RemoteValue::DoubleValue() const {
    return Parse<double>(_text, "a number");
}
