/*
 * Loads SVG text by path, reads its size from the root element and shares both through a cached
 * handle, so copies of a Sprite point to one Picture. Rasterize parses the text anew on each call
 * and returns pixels with premultiplied alpha. An empty handle answers with an empty path, a zero
 * size, id 0 and an empty bitmap.
 */
#include "engine/canvas/Sprite.h"

#include <SDL_image.h>

#include <charconv>

#include "engine/resources/Resources.h"
#include "engine/text/Bitmap.h"

struct Sprite::Picture {
    std::string path;
    std::string svg;
    Vec2 size;
    int id;
};

namespace {

struct PictureIds {
    int last = 0;
};

// A number that the <svg> element gives, or 0.
float RootAttribute(std::string_view svg, std::string_view name) {
    // Without an <svg> element the root is empty and the result is 0, which Load refuses.
    std::string_view root = svg.substr(std::min(svg.find("<svg"), svg.size()));
    root = root.substr(0, root.find('>'));
    for (size_t at = root.find(name); at != root.npos; at = root.find(name, at + 1)) {
        // A dash before the name means a longer attribute: "width=" is also found inside
        // "stroke-width=". Looking one character back is in range, because the root starts with
        // "<svg" and a match comes later.
        if (root[at - 1] == '-' || at + name.size() >= root.size()) continue;
        float value = 0;
        // The 1 steps over the opening quote. Parsing stops at the first character that is no part
        // of a number, so "24px" gives 24; if nothing can be parsed, the value stays 0.
        std::from_chars(root.data() + at + name.size() + 1, root.data() + root.size(), value);
        return value;
    }
    return 0;
}

}  // namespace

Sprite Sprite::Load(std::string_view path) {
    return Resources::Cached<Sprite>(path, [&](std::string_view) {
        std::string svg = Resources::ReadFile(path, ".svg");
        const Vec2 size{RootAttribute(svg, "width="), RootAttribute(svg, "height=")};
        if (!(size.x > 0 && size.y > 0)) {
            throw ContentError(fmt::format("content/{}.svg: the <svg> element needs a width and a height", path));
        }
        Sprite sprite;
        // The counter is raised before use, so the first picture gets 1 and 0 is left to mean no
        // picture.
        sprite._picture =
            std::make_shared<Picture>(Picture{std::string(path), std::move(svg), size, ++RunScoped<PictureIds>().last});
        return sprite;
    });
}

Sprite Sprite::FromData(const Data& data) {
    if (data.IsNull()) return {};
    // Looked up before Load, so that a missing picture is reported through the data that names it.
    if (!Resources::FindFile(data.Text(), ".svg")) data.Fail("there is no picture \"" + data.Text() + "\"");
    return Load(data.Text());
}

std::string_view Sprite::Path() const {
    return _picture ? std::string_view(_picture->path) : std::string_view();
}

Vec2 Sprite::Size() const {
    return _picture ? _picture->size : Vec2(0);
}

int Sprite::Id() const {
    return _picture ? _picture->id : 0;
}

Bitmap Sprite::Rasterize(int longestSide) const {
    if (!_picture) return {};
    // SDL reads this memory in place, so the text has to outlive the source; the shared Picture
    // holds it.
    SDL_RWops* source = SDL_RWFromConstMem(_picture->svg.data(), static_cast<int>(_picture->svg.size()));
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        IMG_LoadSizedSVG_RW(source, longestSide, longestSide), SDL_FreeSurface);
    SDL_RWclose(source);
    if (!surface) throw ContentError(fmt::format("content/{}.svg: {}", _picture->path, IMG_GetError()));

    // Sized by the surface, whose sides need not both equal longestSide.
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(bitmap.width, bitmap.height, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.width * 4);
    // Adding 127 rounds to the nearest: 100 at alpha 130 is 13127 / 255 = 51, where plain division
    // would give 50. RGBA32 puts alpha in byte 3 on any byte order.
    for (Bitmap::Pixel& pixel : bitmap.pixels) {
        for (int channel = 0; channel < 3; ++channel) pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    return bitmap;
}
