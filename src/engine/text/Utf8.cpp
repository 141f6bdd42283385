/*
 * Decodes, encodes and counts UTF-8 characters by telling lead bytes from continuation bytes.
 */
#include "engine/text/Utf8.h"

#include <algorithm>
#include <bit>

namespace {

bool Continues(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

}  // namespace

char32_t Utf8::TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading one bits give the length: 0xC3 has two, so two bytes.
    const int bytes = std::countl_one(lead);
    if (bytes == 0) return lead;
    if (bytes == 1 || bytes > 4) return '?';
    char32_t character = lead & (0x7F >> bytes);
    for (int i = 1; i < bytes; ++i) {
        // The offending byte is left in the text and starts the next call.
        if (text.empty() || !Continues(text.front())) return '?';
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    return character;
}

void Utf8::Append(std::string& text, char32_t character) {
    if (character < 0x80) {
        text += static_cast<char>(character);
        return;
    }
    const int tail = character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // The low byte of the shifted constant is the lead's prefix: 0xC0, 0xE0 or 0xF0. U+00E9
    // becomes 0xC3 0xA9.
    text += static_cast<char>(0xFF80 >> tail | character >> 6 * tail);
    for (int i = tail - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> 6 * i & 0x3F));
}

void Utf8::RemoveLast(std::string& text) {
    while (!text.empty() && Continues(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

// Counts every byte that is not a continuation byte.
int Utf8::Length(std::string_view text) {
    return static_cast<int>(text.size() - std::count_if(text.begin(), text.end(), Continues));
}
