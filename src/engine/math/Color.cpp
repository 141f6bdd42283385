/*
 * Turns text into colours. Named finds a palette entry and passes its text to Parse, and both give
 * nothing when there is no match.
 */
#include "engine/math/Color.h"

#include <charconv>

#include "engine/resources/Resources.h"

std::optional<Color> Color::Parse(std::string_view html) {
    if (!html.starts_with('#')) return {};
    html.remove_prefix(1);
    // Digits per channel, with 0 for a length that fits no form.
    const size_t digits = html.size() == 3 || html.size() == 4 ? 1 : html.size() == 6 || html.size() == 8 ? 2 : 0;
    if (digits == 0) return {};

    // Alpha stays 1 when the text has only three channels.
    float channels[4] = {1, 1, 1, 1};
    for (size_t i = 0; i * digits < html.size(); ++i) {
        const char* first = html.data() + i * digits;
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so a short stop means bad
        // text.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return {};
        // Dividing by 15 makes "8" equal to "88": both give about 0.533.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.f : 255.f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::Named(std::string_view name) {
    const Data* entry = Resources::LoadData("palette").Find(name);
    return entry ? Parse(entry->Text()) : std::nullopt;
}
