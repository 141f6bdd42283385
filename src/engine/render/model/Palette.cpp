/*
 * Turns a colour text into a Paint: the first word picks a base colour and the words after it
 * change that colour from left to right. Read and Find call each other, because a name can lead to
 * a layer's entry that is itself a colour text. Find tries the overrides, then the layers from the
 * last added to the first, then plain colours.
 */
#include "engine/render/model/Palette.h"

#include <charconv>

#include "engine/render/Gradient.h"
#include "engine/resources/Data.h"

namespace {

constexpr int DEEPEST_REFERENCE = 16;
constexpr Vec3 SUNLIT_WHITE{1, 1, 0.94f};

// Takes the first word off a text, in which a sign starts a word too.
std::string_view TakeWord(std::string_view& text) {
    // The search starts at 1 so that a leading sign stays with its word: "hull-20+5" gives hull,
    // -20 and +5.
    const std::string_view word = text.substr(0, text.find_first_of(" +-", 1));
    text.remove_prefix(word.size());
    while (text.starts_with(' ')) text.remove_prefix(1);
    return word;
}

float Share(std::string_view percent, const Data& blamed) {
    int value = 0;
    const auto [end, error] = std::from_chars(percent.begin(), percent.end(), value);
    if (error != std::errc() || end != percent.end()) blamed.Fail("cannot read the colour \"" + blamed.Text() + "\"");
    return Clamp01(static_cast<float>(value) / 100);
}

void Modify(Paint& paint, std::string_view word, const Data& blamed) {
    const Vec3 rgb = paint.color;
    if (word.starts_with('+')) {
        paint.color = {glm::mix(rgb, SUNLIT_WHITE, Share(word.substr(1), blamed)), paint.color.a};
    } else if (word.starts_with('-')) {
        // The weaker channels fall faster, so that a darker colour is richer rather than greyer.
        const float share = Share(word.substr(1), blamed);
        paint.color = {glm::pow(rgb, Vec3(1 + share)) * (1 - share * 0.8f), paint.color.a};
    } else if (word.starts_with("glow")) {
        // "glow" alone is full strength and "glow50" is half. In "glow 50%" the space makes 50% a
        // word of its own, which sets the alpha instead.
        paint.glow = word == "glow" ? 1 : Share(word.substr(4), blamed);
    } else if (word.ends_with('%')) {
        paint.color.a = Share(word.substr(0, word.size() - 1), blamed);
    } else {
        blamed.Fail(fmt::format("\"{}\" means nothing in a colour", word));
    }
}

}  // namespace

void Palette::Override(const Data& entries, const Palette& source) {
    for (const Data& entry : entries.Entries()) _overrides[entry.Key()] = source.Read(entry);
}

std::vector<Paint> Palette::ReadAll(const Data& texts) const {
    if (!texts.IsList()) return {Read(texts)};
    if (texts.Items().empty()) texts.Fail("expected a colour");
    std::vector<Paint> paints;
    for (const Data& text : texts.Items()) paints.push_back(Read(text));
    return paints;
}

Paint Palette::Read(const Data& text, std::string_view ownName, std::size_t ownLayer, int depth) const {
    if (depth > DEEPEST_REFERENCE) text.Fail("\"" + text.Text() + "\" leads back to itself");
    std::string_view rest = text.Text();
    const std::string name(TakeWord(rest));
    // An entry that uses its own name, such as hull: "hull-20", searches only the layers below its
    // own, so it darkens the earlier hull instead of reading itself again.
    Paint paint = Find(name, text, name == ownName ? ownLayer : _layers.size(), depth);
    while (!rest.empty()) Modify(paint, TakeWord(rest), text);
    return paint;
}

Paint Palette::Find(const std::string& name, const Data& blamed, std::size_t layerCount, int depth) const {
    if (const auto found = _overrides.find(name); found != _overrides.end()) return found->second;
    for (std::size_t layer = layerCount; layer-- > 0;) {
        if (const Data* entry = _layers[layer]->Find(name)) return Read(*entry, name, layer, depth + 1);
    }
    // Hex digits work with or without the #, and are tried before the named colours.
    std::optional<Color> color = Color::Parse(name.starts_with('#') ? name : '#' + name);
    if (!color) color = Color::Named(name);
    if (!color) blamed.Fail("unknown colour \"" + name + "\"");
    return {ToVec4(*color)};
}
