// What models and effects share for values that change along a shape or a life: a list that may be written as one
// value, sampled at a point from 0 to 1. Also a colour as the vector that shaders take.
#pragma once

#include <algorithm>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/resources/Data.h"

inline Vec4 ToVec4(Color color) {
    return {color.r, color.g, color.b, color.a};
}

// Where `t` (0 to 1) falls among `count` evenly spaced values.
struct GradientStep {
    GradientStep(std::size_t count, float t) {
        const float place = (t > 0 ? std::min(t, 1.0f) : 0) * static_cast<float>(count - 1);
        from = static_cast<std::size_t>(place);
        to = std::min(from + 1, count - 1);
        blend = place - static_cast<float>(from);
    }

    std::size_t from;
    std::size_t to;
    float blend;
};

template <class T>
T SampleGradient(const std::vector<T>& values, float t) {
    const auto [from, to, blend] = GradientStep(values.size(), t);
    return glm::mix(values[from], values[to], blend);
}

// A single value, or a list that is not empty.
template <class T>
std::vector<T> ReadOneOrMore(const Data& data) {
    if (!data.IsList()) return {data.As<T>()};
    if (data.Items().empty()) data.Fail("expected a value");
    return data.As<std::vector<T>>();
}
