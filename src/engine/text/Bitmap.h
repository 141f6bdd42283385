// Pixels in memory, on their way to a texture: RGBA with premultiplied alpha, top row first.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Bitmap {
    using Pixel = std::array<uint8_t, 4>;

    Bitmap() = default;
    Bitmap(int columns, int rows) : width(columns), height(rows), pixels(static_cast<size_t>(columns) * rows) {}
    Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    // Where the top left pixel lies from the picture's origin (a glyph's pen position), Y up.
    int left = 0;
    int top = 0;
};
