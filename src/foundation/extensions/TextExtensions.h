// Small operations on UTF-8 text, version numbers and URLs.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Extensions {

// Each malformed sequence becomes U+FFFD.
std::string RepairUtf8(std::string_view text);
std::string Reverse(std::string_view s);
std::string ReplaceFirst(std::string text, std::string_view search, std::string_view replace);
std::string Truncate(std::string_view str, size_t maxCharacters);
// Puts a look-alike, the division slash, in place of each "/".
std::string EscapeSlash(std::string_view src);
// Resolves the backslash escapes of regular expressions. A bad one is logged, and gives "???".
std::string Unescape(std::string_view str);
std::string UnescapeName(std::string_view str, size_t maxCharacters);
// What follows the last "/".
std::string BaseName(std::string_view path);

// Reads "1.2" or "1.2.3".
bool ExtractVersion(std::string_view v, int& maj, int& min, int& pat);
// A decimal number, less its fraction. Throws std::invalid_argument for anything else.
int64_t ParseStockAmount(std::string_view amount);

// Keys and values as they stand in the URL, still escaped.
using QueryString = std::vector<std::pair<std::string, std::string>>;
std::string RemoveQueryStringByKey(std::string_view url, std::string_view key);
// Drops the fragment too.
std::string ReplaceURIQueryString(std::string_view uri, const QueryString& newQueryString);

}  // namespace Extensions
