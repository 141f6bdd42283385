/*
 * Turns markup into a flat list of characters, each carrying its own size, color, sprite and link.
 * The parser walks the text once, and a tag changes the current style, which is then stamped on
 * the characters that follow. Sizes and colors are stacks, so they nest; the link is a single
 * value, so it does not.
 */
#include "engine/text/RichText.h"

#include <charconv>

#include "engine/text/Utf8.h"

namespace {

constexpr float LARGEST_SIZE = 1000;

// The value of `name=value` or `name="value"`.
std::optional<std::string_view> ValueOf(std::string_view tag, std::string_view name) {
    // The equals sign must follow the name directly: "size=40" matches, "size =40" does not.
    if (!tag.starts_with(name) || !tag.substr(name.size()).starts_with('=')) return {};
    tag.remove_prefix(name.size() + 1);
    if (tag.size() >= 2 && tag.front() == '"' && tag.back() == '"') return tag.substr(1, tag.size() - 2);
    return tag;
}

// Reads the number at the front and ignores what follows, so "80%" gives 80. Empty if there is
// none or it is out of range.
template <class Number>
std::optional<Number> LeadingNumber(std::string_view text) {
    Number number{};
    if (std::from_chars(text.data(), text.data() + text.size(), number).ec != std::errc()) return {};
    return number;
}

class Parser {
public:
    explicit Parser(float size) : _sizes{size} {}

    RichText Run(std::string_view markup) {
        while (!markup.empty()) {
            const size_t end = markup.front() == '<' ? markup.find('>') : markup.npos;
            if (end != markup.npos && Apply(markup.substr(1, end - 1))) {
                markup.remove_prefix(end + 1);
            } else {
                // Only one character is taken, so a real tag further on is still found: in "<
                // <br>" the first bracket and the space are text, and the break still works.
                Add(Utf8::TakeFirst(markup));
            }
        }
        return std::move(_text);
    }

private:
    void Add(char32_t code, int sprite = RichText::NONE) {
        _text.characters.push_back({code, _sizes.back(), _colors.back(), sprite, _link});
    }

    // False for what is no tag.
    bool Apply(std::string_view tag) {
        if (const auto name = ValueOf(tag, "color")) {
            const std::optional<Color> color = name->starts_with('#') ? Color::Parse(*name) : Color::Named(*name);
            if (!color) return false;
            _colors.push_back(color);
        } else if (const auto size = ValueOf(tag, "size")) {
            const auto number = LeadingNumber<float>(*size);
            // The limit applies to the number as written, before a percentage is worked out.
            // Written as a negation, the test also turns away NaN.
            if (!number || !(*number > 0 && *number <= LARGEST_SIZE)) return false;
            // A percentage is of the size given to the parser, not of the enclosing tag: with 40,
            // a 50% inside an 80% gives 20.
            _sizes.push_back(size->ends_with('%') ? _sizes.front() * *number / 100 : *number);
        } else if (const auto index = ValueOf(tag, "sprite index")) {
            const auto number = LeadingNumber<int>(*index);
            if (!number || *number < 0) return false;
            Add(0, *number);
        } else if (const auto id = ValueOf(tag, "link")) {
            // The index of the entry added next. A link opened inside another replaces it, and the
            // closing tag then leaves no link at all.
            _link = static_cast<int>(_text.links.size());
            _text.links.emplace_back(*id);
        } else if (tag == "/color") {
            // The bottom entry stays, since Add reads the top. A surplus closing tag is swallowed
            // without effect.
            if (_colors.size() > 1) _colors.pop_back();
        } else if (tag == "/size") {
            if (_sizes.size() > 1) _sizes.pop_back();
        } else if (tag == "/link") {
            _link = RichText::NONE;
        } else if (tag == "br") {
            Add('\n');
        } else {
            return false;
        }
        return true;
    }

    RichText _text;
    std::vector<float> _sizes;
    std::vector<std::optional<Color>> _colors{std::nullopt};
    int _link = RichText::NONE;
};

}  // namespace

RichText RichText::Parse(std::string_view markup, float size) {
    return Parser(size).Run(markup);
}

RichText RichText::Verbatim(std::string_view text, float size) {
    RichText result;
    while (!text.empty()) result.characters.push_back({Utf8::TakeFirst(text), size});
    return result;
}

std::string RichText::Plain() const {
    std::string plain;
    for (const Character& character : characters) {
        // A sprite has code 0, which would put a zero byte into the string.
        if (character.sprite == NONE) Utf8::Append(plain, character.code);
    }
    return plain;
}
