// The shapes of particles and beams, worked out from formulas and packed side by side in one texture.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/math/Math.h"
#include "engine/resources/EnumNames.h"

enum class ParticleSprite { Soft, Dot, Puff, Ring, Star, Spark, Flare, Square, Beam };
ENUM_NAMES(ParticleSprite, "soft", "dot", "puff", "ring", "star", "spark", "flare", "square");

namespace SpriteAtlas {

constexpr int CELL_SIZE = 128;
constexpr int WIDTH = CELL_SIZE * (static_cast<int>(ParticleSprite::Beam) + 1);

// RGBA texels: red is the shape's shading, alpha its coverage.
std::vector<std::uint8_t> Paint();

// The texture coordinates of `place`, which runs from -1 to 1 across the sprite.
Vec2 Coordinates(ParticleSprite sprite, Vec2 place);

}  // namespace SpriteAtlas
