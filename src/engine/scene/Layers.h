// Layers by the names that content/layers.yaml gives them. A mask has one bit for each layer.
#pragma once

#include <cstdint>
#include <string_view>

using LayerMask = uint32_t;

namespace Layers {
inline constexpr LayerMask ALL = ~LayerMask{0};

// Throws for a name that no layer has.
int ByName(std::string_view name);

constexpr LayerMask Mask(int layer) {
    return LayerMask{1} << layer;
}
inline LayerMask Mask(std::string_view name) {
    return Mask(ByName(name));
}
}  // namespace Layers
