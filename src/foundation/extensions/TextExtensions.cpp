/*
 * Repairs, cuts and unescapes UTF-8 text, and parses versions, amounts and query strings. Unescape
 * reads a character at a time and hands over to TakeEscape after a backslash; the Take helpers
 * shorten the caller's view by what they use and return an empty optional for a bad escape. The
 * parsers rest on Split and ParseWhole, which reject nothing silently: an empty part stays a part,
 * and leftover characters fail the number.
 */
#include "foundation/extensions/TextExtensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>
#include <stdexcept>

#include "engine/text/Utf8.h"
#include "foundation/log/Log.h"

namespace {

// Gives one part more than there are separators, so "1..2" has an empty middle part and empty text
// gives one empty part. The parts are views into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t end; (end = text.find(separator)) != text.npos; text.remove_prefix(end + 1)) {
        parts.push_back(text.substr(0, end));
    }
    parts.push_back(text);
    return parts;
}

// Needs the whole text to be a number that fits: "", "12a", "+1" and an overflow all fail and
// leave `value` as it was.
template <class Integer>
bool ParseWhole(std::string_view text, Integer& value, int base = 10) {
    Integer parsed = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), parsed, base);
    if (error != std::errc() || end != text.end()) return false;
    value = parsed;
    return true;
}

// Takes exactly `digits` digits, or fails and leaves `text` alone.
std::optional<char32_t> TakeCode(std::string_view& text, size_t digits, int base) {
    uint32_t code = 0;
    if (text.size() < digits || !ParseWhole(text.substr(0, digits), code, base)) return {};
    text.remove_prefix(digits);
    return code;
}

// \cA to \c_ name the control characters 1 to 31 and \c@ names 0; a small letter counts as its capital.
std::optional<char32_t> TakeControl(std::string_view& text) {
    if (text.empty()) return {};
    // The cast matters because toupper is undefined for a negative char.
    const char letter = char(std::toupper(uint8_t(text[0])));
    if (letter < '@' || letter > '_') return {};
    text.remove_prefix(1);
    return letter - '@';
}

// `text` starts just after the backslash.
std::optional<char32_t> TakeEscape(std::string_view& text) {
    constexpr std::string_view letters = "abefnrtv";
    // In the same order as `letters`, so an index into one serves the other.
    constexpr std::string_view controls = "\a\b\x1b\f\n\r\t\v";
    if (text.empty()) return {};
    const std::string_view head = text.substr(0, 3);
    // One to three octal digits are read before anything is taken. "101z" gives three digits, 65
    // or "A", and leaves "z"; 777 is 511, which the mask cuts to 255.
    if (const size_t digits = std::min(head.find_first_not_of("01234567"), head.size())) {
        return *TakeCode(text, digits, 8) & 0xFF;
    }
    const char32_t mark = Utf8::TakeFirst(text);
    // Has to come before isalnum, which is defined just for values that fit an unsigned char.
    if (mark >= 0x80) return mark;
    if (mark == 'x') return TakeCode(text, 2, 16);
    if (mark == 'u') return TakeCode(text, 4, 16);
    if (mark == 'c') return TakeControl(text);
    if (const size_t i = letters.find(char(mark)); i != letters.npos) return controls[i];
    // A letter, digit or underscore without a meaning is an error; other marks stand for
    // themselves.
    if (std::isalnum(mark) || mark == '_') return {};
    return mark;
}

}  // namespace

std::string Extensions::RepairUtf8(std::string_view text) {
    std::string repaired;
    while (!text.empty()) {
        const std::string_view before = text;
        const char32_t character = Utf8::TakeFirst(text);
        const std::string_view taken = before.substr(0, before.size() - text.size());
        // Only a well-formed sequence is written back as the same bytes.
        std::string written;
        Utf8::Append(written, character);
        // Surrogates and values past 0x10FFFF are refused by range, whatever Append writes for
        // them.
        const bool isCharacter = character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
        repaired += isCharacter && written == taken ? taken : "\uFFFD";
    }
    return repaired;
}

std::string Extensions::Reverse(std::string_view s) {
    // Characters are reversed rather than bytes, which would break multi-byte sequences.
    std::u32string characters;
    while (!s.empty()) characters += Utf8::TakeFirst(s);
    std::ranges::reverse(characters);
    std::string reversed;
    for (char32_t character : characters) Utf8::Append(reversed, character);
    return reversed;
}

std::string Extensions::ReplaceFirst(std::string text, std::string_view search, std::string_view replace) {
    // An empty `search` is found at 0, so `replace` goes in front.
    if (const size_t at = text.find(search); at != text.npos) text.replace(at, search.size(), replace);
    return text;
}

std::string Extensions::Truncate(std::string_view str, size_t maxCharacters) {
    std::string_view rest = str;
    for (size_t i = 0; i < maxCharacters && !rest.empty(); ++i) Utf8::TakeFirst(rest);
    return std::string(str.substr(0, str.size() - rest.size()));
}

std::string Extensions::EscapeSlash(std::string_view src) {
    std::string escaped;
    // Going by bytes works because no multi-byte UTF-8 sequence contains the byte of "/". The loop
    // takes a reference so that the view points into `src`.
    for (const char& c : src) escaped += c == '/' ? "\u2215" : std::string_view(&c, 1);
    return escaped;
}

std::string Extensions::Unescape(std::string_view str) {
    std::string plain;
    for (std::string_view rest = str; !rest.empty();) {
        std::optional<char32_t> character = Utf8::TakeFirst(rest);
        if (character == U'\\') character = TakeEscape(rest);
        if (!character) {
            Log::Error(fmt::format("Could not unescape string '{}'", str));
            // One bad escape discards the whole text, including what was already converted.
            return "???";
        }
        Utf8::Append(plain, *character);
    }
    return plain;
}

std::string Extensions::UnescapeName(std::string_view str, size_t maxCharacters) {
    return Truncate(Unescape(str), maxCharacters);
}

std::string Extensions::BaseName(std::string_view path) {
    // Without a slash, npos + 1 wraps to 0 and the whole path is kept.
    return std::string(path.substr(path.rfind('/') + 1));
}

bool Extensions::ExtractVersion(std::string_view v, int& maj, int& min, int& pat) {
    maj = min = pat = 0;
    const auto parts = Split(v, '.');
    if (parts.size() != 2 && parts.size() != 3) return false;
    // Numbers read before a failure stay set: "1.x" gives false with `maj` at 1.
    return ParseWhole(parts[0], maj) && ParseWhole(parts[1], min) && (parts.size() == 2 || ParseWhole(parts[2], pat));
}

// Checks the fraction and then drops it, cutting toward zero: "12.75" gives 12, "-3.9" gives -3,
// and ".5" and "-.5" give 0. A lone "." or empty text throws.
int64_t Extensions::ParseStockAmount(std::string_view amount) {
    const size_t point = std::min(amount.find('.'), amount.size());
    const std::string_view whole = amount.substr(0, point);
    const std::string_view fraction = amount.substr(std::min(point + 1, amount.size()));
    const bool onlyFraction = (whole.empty() || whole == "-") && !fraction.empty();
    int64_t value = 0;
    if (!(onlyFraction || ParseWhole(whole, value)) || fraction.find_first_not_of("0123456789") != fraction.npos) {
        throw std::invalid_argument(fmt::format("Not an amount: {}", amount));
    }
    return value;
}

std::string Extensions::RemoveQueryStringByKey(std::string_view url, std::string_view key) {
    // The fragment goes first, so a "?" inside it is not taken for the start of a query.
    url = url.substr(0, url.find('#'));
    QueryString kept;
    if (const size_t mark = url.find('?'); mark != url.npos) {
        for (std::string_view parameter : Split(url.substr(mark + 1), '&')) {
            const std::string_view name = parameter.substr(0, parameter.find('='));
            // A parameter without "=" gets an empty value and comes back as "name=".
            const std::string_view value = parameter.substr(std::min(name.size() + 1, parameter.size()));
            // Removes every parameter with that name, comparing it as written, without decoding.
            if (!parameter.empty() && name != key) kept.emplace_back(name, value);
        }
    }
    return ReplaceURIQueryString(url, kept);
}

std::string Extensions::ReplaceURIQueryString(std::string_view uri, const QueryString& newQueryString) {
    std::string result(uri.substr(0, uri.find_first_of("?#")));
    char separator = '?';
    for (const auto& [name, value] : newQueryString) {
        // The exchange yields "?" for the first pair and "&" afterwards; an empty list leaves no
        // "?" at all. Names and values go in unencoded.
        result += fmt::format("{}{}={}", std::exchange(separator, '&'), name, value);
    }
    return result;
}
