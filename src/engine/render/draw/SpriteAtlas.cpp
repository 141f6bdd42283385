/*
 * Paints each particle shape into its own square cell of one wide texture and finds places in it
 * again. Paint runs through the texels row by row, asks Coverage for alpha and Shading for the
 * colour, and Coordinates maps a sprite's -1 to 1 square onto the same cell.
 */
#include "engine/render/draw/SpriteAtlas.h"

#include <glm/gtc/packing.hpp>

namespace {

// 1 inside a shape and 0 outside, given the distance beyond its outline.
float Inside(float distance) {
    // The edge fades over a band 0.06 wide, so a point right on the outline gets 0.5.
    return 1 - glm::smoothstep(-0.03f, 0.03f, distance);
}

// The nearest of six circles decides, which joins them into one outline. A lobe's z is its radius.
float CloudDistance(Vec2 place) {
    float distance = glm::length(place) - 0.62f;
    for (const Vec3 lobe : {Vec3(-0.48f, -0.12f, 0.44f), Vec3(-0.2f, 0.44f, 0.46f), Vec3(0.4f, 0.3f, 0.44f),
                            Vec3(0.48f, -0.24f, 0.4f), Vec3(-0.02f, -0.48f, 0.42f)}) {
        distance = std::min(distance, glm::distance(place, Vec2(lobe)) - lobe.z);
    }
    return distance;
}

// Folds the plane onto one half of a spike and measures from the line between its tip and the
// notch at radius 0.4. Adding 8 keeps the turn positive, between 4 and 12, so fmod can tell the
// long even spikes from the short odd ones.
float StarDistance(Vec2 place) {
    constexpr float SECTOR = glm::two_pi<float>() / 8;
    const float turn = std::atan2(place.y, place.x) / SECTOR + 8;
    const float nearestSpike = std::round(turn);
    const float angle = std::abs(turn - nearestSpike) * SECTOR;
    const Vec2 tip(std::fmod(nearestSpike, 2.0f) < 1 ? 0.95f : 0.74f, 0);
    const Vec2 edge = glm::normalize(Vec2(std::cos(SECTOR / 2), std::sin(SECTOR / 2)) * 0.4f - tip);
    return glm::dot(Vec2(std::cos(angle), std::sin(angle)) * glm::length(place) - tip, Vec2(edge.y, -edge.x));
}

float Coverage(ParticleSprite sprite, Vec2 place) {
    const float radius = glm::length(place);
    const Vec2 folded = glm::abs(place);
    switch (sprite) {
        case ParticleSprite::Soft: return std::pow(1 - glm::smoothstep(0.0f, 0.97f, radius), 1.4f);
        case ParticleSprite::Dot: return Inside(radius - 0.92f);
        case ParticleSprite::Puff: return Inside(CloudDistance(place));
        case ParticleSprite::Ring: return Inside(radius - 0.93f) * std::pow(glm::smoothstep(0.6f, 0.88f, radius), 2.0f);
        case ParticleSprite::Star: return Inside(StarDistance(place));
        case ParticleSprite::Spark: return Inside((folded.x + folded.y - 0.92f) / 2);
        case ParticleSprite::Flare: return Inside(std::pow(folded.x, 0.55f) + std::pow(folded.y, 0.55f) - 0.97f);
        case ParticleSprite::Square: return Inside(std::max(folded.x, folded.y) - 0.9f);
        case ParticleSprite::Beam: return 1 - glm::smoothstep(0.35f, 0.97f, radius);
    }
    return 0;
}

float Shading(ParticleSprite sprite, Vec2 place) {
    if (sprite != ParticleSprite::Puff) return 1;
    return glm::mix(0.84f, 1.0f, Inside(CloudDistance(place + Vec2(0.14f, -0.26f))));
}

}  // namespace

std::vector<std::uint8_t> SpriteAtlas::Paint() {
    std::vector<std::uint8_t> texels;
    for (int y = 0; y < CELL_SIZE; ++y) {
        for (int x = 0; x < WIDTH; ++x) {
            const auto sprite = static_cast<ParticleSprite>(x / CELL_SIZE);
            // The half samples texel centers: column 0 of a cell lies at 0.5 / 64 - 1, about
            // -0.992.
            const Vec2 place = (Vec2(x % CELL_SIZE, y) + 0.5f) * (2.0f / CELL_SIZE) - 1.0f;
            const std::uint8_t shading = glm::packUnorm1x8(Shading(sprite, place));
            texels.insert(texels.end(), {shading, shading, shading, glm::packUnorm1x8(Coverage(sprite, place))});
        }
    }
    return texels;
}

Vec2 SpriteAtlas::Coordinates(ParticleSprite sprite, Vec2 place) {
    // The factor stays just below a half, so place -1 lands at 0.004 of the cell, or 0.512 texels
    // in, and linear filtering does not reach the neighbouring shape.
    const Vec2 inCell = place * 0.496f + 0.5f;
    return {(static_cast<float>(sprite) + inCell.x) * CELL_SIZE / WIDTH, inCell.y};
}
