/*
 * Draws a rounded box into a bitmap, pixel by pixel. InPixels converts a style to whole pixels,
 * and Rasterize reads its fields as pixels, so the conversion comes first. Rasterize nests three
 * shapes, the body, the inside of the outline and the face between the lips, and blends them by
 * how far each covers a pixel. What it blends are shares of colours, not colours.
 */
#include "engine/canvas/paint/BoxStyle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/Math.h"
#include "engine/scene/Fields.h"
#include "engine/text/Bitmap.h"

namespace {

constexpr glm::vec4 FILL{1, 0, 0, 1};
constexpr glm::vec4 INK{0, 1, 0, 1};
constexpr glm::vec4 WHITE{0, 0, 1, 1};
constexpr glm::vec4 SHADE{0, 0, 0, 1};

// Y runs down here, as the bitmap's rows do.
struct RoundedRect {
    Vec2 min;
    Vec2 max;
    float topRadius;
    float bottomRadius;

    // The radius shrinks with the sides, so the centres of the corners stay put and the rim is
    // equally thick all round.
    RoundedRect Shrunk(float by) const {
        return {min + by, max - by, std::max(topRadius - by, 0.f), std::max(bottomRadius - by, 0.f)};
    }

    RoundedRect Lowered(float by) const { return {min + Vec2(0, by), max + Vec2(0, by), topRadius, bottomRadius}; }

    // Works out the distance to the edge, negative inside, and turns the last half pixel on either
    // side into a soft step. In a box 100 by 40 with a radius of 10, a point 0.25 inside the left
    // edge at half height has distance -0.25 and coverage 0.75.
    float Coverage(Vec2 point) const {
        const Vec2 half = (max - min) / 2.f;
        const Vec2 offset = point - min - half;
        const float radius = std::min({offset.y < 0 ? topRadius : bottomRadius, half.x, half.y});
        const Vec2 corner = glm::abs(offset) - half + radius;
        const float distance =
            glm::length(glm::max(corner, 0.f)) + std::min(std::max(corner.x, corner.y), 0.f) - radius;
        return std::clamp(0.5f - distance, 0.f, 1.f);
    }
};

// The light on a glossy face: darker towards the bottom, a sheen over the upper half, a bright rim and a glint.
glm::vec4 Polished(const RoundedRect& face, Vec2 point, float gloss) {
    // At least 1, as the depth is divided by it.
    const float height = std::max(face.max.y - face.min.y, 1.f);
    const float depth = std::clamp((point.y - face.min.y) / height, 0.f, 1.f);
    const float rim = std::max(1.f, std::min(height * 0.035f, face.topRadius * 0.16f));
    // The square keeps the upper part clear: at full gloss the shade is 0.075 halfway down and 0.3
    // at the bottom.
    glm::vec4 pixel = glm::mix(FILL, SHADE, gloss * 0.3f * depth * depth);

    const RoundedRect within = face.Shrunk(rim);
    // Coverage of the shrunken face is taken away from 1, so the white lands on the rim only, from
    // 0.5 at the top to 0.14 at the bottom.
    pixel = glm::mix(pixel, WHITE, gloss * (0.5f - 0.36f * depth) * (1 - within.Coverage(point)));

    RoundedRect sheen = face.Shrunk(rim * 2);
    sheen.max.y = face.min.y + height * 0.48f;
    sheen.bottomRadius = sheen.topRadius * 0.5f;
    // The sheen fades from 0.34 at the top to about 0.14 where its shape ends, at 0.48 of the
    // height.
    pixel = glm::mix(pixel, WHITE, gloss * std::max(0.34f - 0.42f * depth, 0.f) * sheen.Coverage(point));

    const float size = std::min(face.topRadius * 0.3f, height * 0.08f);
    const Vec2 offset =
        point - face.min - Vec2(face.topRadius * 0.3f + size * 1.9f, face.topRadius * 0.3f + size * 1.3f);
    // 0.8 and 0.6 are the cosine and sine of one angle, so this turns the offset without scaling
    // it. Squeezing x afterwards makes the glint a slanted oval.
    const Vec2 slanted{offset.x * 0.8f - offset.y * 0.6f, offset.x * 0.6f + offset.y * 0.8f};
    const float glint = std::clamp(0.5f + size * 0.7f - glm::length(slanted * Vec2(0.6f, 1)), 0.f, 1.f);
    return glm::mix(pixel, WHITE, gloss * 0.8f * glint * within.Coverage(point));
}

}  // namespace

void BoxStyle::Describe(Fields& fields) {
    fields("radius", radius)("outline", outline)("bevel", bevel)("inset", inset)("gloss", gloss)("shadow", shadow)(
        "flatBottom", flatBottom);
}

BoxStyle BoxStyle::InPixels(float pixelsPerUnit, int width, int height) const {
    // A measure above zero becomes at least one pixel, so a thin outline does not vanish at a
    // small scale, while zero stays zero.
    const auto pixels = [&](float units) { return units > 0 ? std::max(std::round(units * pixelsPerUnit), 1.f) : 0; };
    const float room = static_cast<float>(std::min(width, height)) / 2;
    return {std::min(pixels(radius), room),
            pixels(outline),
            pixels(bevel),
            pixels(inset),
            gloss,
            pixels(shadow),
            flatBottom};
}

int BoxStyle::SmallestWidth() const {
    // The glint reaches a little past the corner.
    return 2 * static_cast<int>(std::max(radius * (gloss > 0 ? 1.3f : 1), outline) + 3);
}

int BoxStyle::SmallestHeight() const {
    // The gloss changes over the whole height, so there is no middle that could be stretched.
    if (gloss > 0) return std::numeric_limits<int>::max();
    return 2 * static_cast<int>(std::max(radius, outline) + std::max(bevel, inset) + shadow + 3);
}

Bitmap BoxStyle::Rasterize(int width, int height) const {
    const RoundedRect body{{0, 0}, {width, height}, radius, flatBottom ? 0 : radius};
    const RoundedRect inside = body.Shrunk(outline);
    RoundedRect face = inside;
    // Y runs down, so the inset cuts into the top of the face and the bevel into its bottom.
    face.min.y += inset;
    face.max.y -= bevel;

    Bitmap bitmap(width, height + static_cast<int>(shadow));
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f;
            // The paint is built from the inside out: each step keeps it where the inner shape
            // covers the pixel and puts the next layer around it.
            glm::vec4 paint = gloss > 0 ? Polished(face, point, gloss) : FILL;
            if (bevel > 0 || inset > 0) paint = glm::mix(SHADE, paint, face.Coverage(point));
            if (outline > 0) paint = glm::mix(INK, paint, inside.Coverage(point));
            // The factor scales alpha together with the share, so the shadow is the outline colour
            // at a quarter of its strength, with alpha premultiplied.
            const glm::vec4 below = INK * (shadow > 0 ? 0.25f * body.Lowered(shadow).Coverage(point) : 0);
            // The conversion cuts off the fraction, so adding a half rounds to the nearest: a
            // share of 0.5 becomes 128.
            const glm::u8vec4 pixel(glm::mix(below, paint, body.Coverage(point)) * 255.f + 0.5f);
            bitmap.At(x, y) = {pixel.r, pixel.g, pixel.b, pixel.a};
        }
    }
    return bitmap;
}
