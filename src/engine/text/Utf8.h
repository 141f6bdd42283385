// Steps through UTF-8 text.
#pragma once

#include <string>
#include <string_view>

namespace Utf8 {

// Takes the first character off a non-empty text. A malformed byte reads as '?'.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);
void RemoveLast(std::string& text);
int Length(std::string_view text);

}  // namespace Utf8
