// Text with its markup worked out. The tags are <color="name"> or <color=#hex>, <size=40> or <size=80%>, and
// <link="id">, each with its closing tag; <sprite index=0>; and <br>. Anything else in angle brackets is plain text.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

struct RichText {
    static constexpr int NONE = -1;

    struct Character {
        char32_t code = 0;
        float size = 0;
        std::optional<Color> color;
        int sprite = NONE;
        int link = NONE;
    };

    static RichText Parse(std::string_view markup, float size);
    // For text that a player typed, in which nothing is a tag.
    static RichText Verbatim(std::string_view text, float size);
    std::string Plain() const;

    std::vector<Character> characters;
    std::vector<std::string> links;
};
