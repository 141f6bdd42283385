// An SVG picture from the content folder. It is a light handle; pixels are made only when it is drawn.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/math/Math.h"

class Data;
struct Bitmap;

class Sprite {
public:
    // No picture.
    Sprite() = default;
    // By resource path, such as "UI/Icons/money". Throws when there is no such picture.
    static Sprite Load(std::string_view path);
    static Sprite FromData(const Data& data);

    explicit operator bool() const { return _picture != nullptr; }
    bool operator==(const Sprite&) const = default;

    // Empty for no picture.
    std::string_view Path() const;
    // As the file states it.
    Vec2 Size() const;
    // Unique within a run.
    int Id() const;
    Bitmap Rasterize(int longestSide) const;

private:
    struct Picture;
    std::shared_ptr<const Picture> _picture;
};
