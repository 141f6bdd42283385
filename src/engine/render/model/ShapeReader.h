// Reads the shape of one part of a model.
#pragma once

#include <optional>

#include "engine/render/model/Solid.h"

class Data;

namespace ShapeReader {

bool IsShapeKey(std::string_view key);

// Tapered, seated and laid along its axis, but not yet jittered. Nothing for a part that has no shape.
std::optional<Solid> Read(const Data& part);

}  // namespace ShapeReader
