/*
 * Works out every placement of one written part of a model. CopiesOf() nests the ways to multiply
 * a part: mirror outside, then ring, then scatter, and repeat inside. Each helper returns a single
 * entry when its key is absent, so the loops need no special cases. The matrices multiply in the
 * same order, which makes the outer ways turn or flip whatever the inner ones lay out.
 */
#include "engine/render/model/Copies.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Noise.h"
#include "engine/resources/Data.h"

namespace {

using Placements = std::vector<Mat4>;

constexpr int MOST_COPIES = 2000;
constexpr int SCATTER_TRIES_PER_COPY = 30;

// Scales first, then turns, then moves, so `position` is not affected by the other two.
Mat4 Place(Vec3 position, Vec3 degrees, Vec3 scale) {
    return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(Euler(degrees)), scale);
}

int Count(const Data& data) {
    const int count = data.As<int>();
    if (count < 1 || count > MOST_COPIES) data.Fail(fmt::format("expected a count from 1 to {}", MOST_COPIES));
    return count;
}

std::vector<Copy> Mirrors(const Data* mirror, const Copy& parent) {
    std::vector<Copy> copies{parent};
    if (!mirror) return copies;
    const std::string& axes = mirror->Text();
    if (axes != "x" && axes != "z" && axes != "xz") mirror->Fail("expected x, z or xz");
    // Each axis doubles the list. For "xz" the first pass gives R and L, and the second makes FR,
    // BR, FL and BL of them.
    for (const char axis : axes) {
        const Vec3 flip = axis == 'x' ? Vec3(-1, 1, 1) : Vec3(1, 1, -1);
        for (const Copy& copy : std::exchange(copies, {})) {
            // A name always ends with its R or L.
            const auto side = [&](char x, char z) { return axis == 'x' ? copy.side + x : z + copy.side; };
            copies.push_back({copy.placement, copy.number, side('R', 'F')});
            copies.push_back({glm::scale(copy.placement, flip), copy.number, side('L', 'B')});
        }
    }
    return copies;
}

Placements Ring(const Data* ring) {
    if (!ring) return {Mat4(1)};
    static const Data usual;
    const Data& options = ring->IsMap() ? *ring : usual;
    options.AllowOnly({"count", "arc", "axis"});
    const int count = Count(ring->IsMap() ? options["count"] : *ring);
    const float arc = options.Get("arc", 360.0f);
    const std::string axisName = options.Get<std::string>("axis", "y");
    const Vec3 axis = axisName == "x" ? RIGHT_AXIS : axisName == "z" ? FORWARD_AXIS : UP_AXIS;
    // A full circle needs a gap after the last copy, as the first follows it; a partial arc has
    // copies at both ends. Four copies over 360 degrees stand at 0, 90, 180 and 270, and three
    // over 180 at 0, 90 and 180.
    const int gaps = std::abs(arc) < 360 ? std::max(count - 1, 1) : count;
    Placements placements;
    for (int i = 0; i < count; ++i) {
        placements.push_back(glm::mat4_cast(AngleAxis(arc * static_cast<float>(i) / static_cast<float>(gaps), axis)));
    }
    return placements;
}

Vec3 ScatterSpot(const Data& scatter, Noise& noise) {
    if (const Data* area = scatter.Find("area")) {
        const Vec2 size = area->As<Vec2>();
        return noise.InCube() * Vec3(size.x, 0, size.y) / 2.0f;
    }
    const Data& radius = scatter["radius"];
    const Vec2 radii = radius.IsList() ? radius.As<Vec2>() : Vec2(0, radius.As<float>());
    const float angle = glm::radians(noise.Between(scatter.Get("arc", Vec2(0, 360))));
    // The square root spreads copies evenly over the ground instead of bunching them at the
    // centre: for radii 0 to 2 a number is drawn from 0 to 4, and a draw of 1 gives the distance
    // 1.
    return Vec3(std::sin(angle), 0, std::cos(angle)) * std::sqrt(noise.Between(radii * radii));
}

Placements Scatter(const Data* scatter, const Mat4& center, std::uint32_t seed) {
    if (!scatter) return {Mat4(1)};
    scatter->AllowOnly({"count", "radius", "arc", "area", "clear", "scale", "spacing", "spin"});
    const int count = Count((*scatter)["count"]);
    const float spacing = scatter->Get("spacing", 0.0f);
    const float clear = scatter->Get("clear", 0.0f);
    // Seeded by its own numbers, so that editing the rest of the file does not reshuffle it.
    const Vec2 extent = scatter->Get("area", scatter->Get("radius", Vec2(0)));
    Noise noise(Noise::Mix(Noise::Mix(seed, Vec3(extent, count)), Vec3(center[3])));
    Placements placements;
    // Rejected spots use up tries, so tight spacing ends the search instead of hanging it: 10
    // copies get 300 tries, and fewer than 10 may come back.
    for (int tries = count * SCATTER_TRIES_PER_COPY; tries > 0 && std::ssize(placements) < count; --tries) {
        const Vec3 spot = ScatterSpot(*scatter, noise);
        const auto crowds = [&](const Mat4& other) { return glm::distance(Vec3(other[3]), spot) < spacing; };
        if (glm::length(Vec3(center * Vec4(spot, 1))) < clear || std::ranges::any_of(placements, crowds)) continue;
        const float spin = noise.Signed() * scatter->Get("spin", 180.0f);
        placements.push_back(Place(spot, {0, spin, 0}, Vec3(noise.Between(scatter->Get("scale", Vec2(1))))));
    }
    return placements;
}

Placements Repeats(const Data& part) {
    Vec3 position(0), rotation = part.Get("rot", Vec3(0)), scale = part.Get("scale", Vec3(1));
    const Data* repeat = part.Find("repeat");
    if (!repeat) return {Place(position, rotation, scale)};
    repeat->AllowOnly({"count", "step", "turn", "scale"});
    Placements placements;
    // The first copy stands where the part does, and the changes build up from there; the steps
    // are not turned by `turn`.
    for (int left = Count((*repeat)["count"]); left > 0; --left) {
        placements.push_back(Place(position, rotation, scale));
        position += repeat->Get("step", Vec3(0));
        rotation += repeat->Get("turn", Vec3(0));
        scale *= repeat->Get("scale", Vec3(1));
    }
    return placements;
}

}  // namespace

std::vector<Copy> CopiesOf(const Data& part, const Copy& parent) {
    const Vec3 position = part.Get("base", part.Get("at", Vec3(0)));
    const bool numbered = part.Find("ring") || part.Find("scatter") || part.Find("repeat");
    const Placements repeats = Repeats(part);
    std::vector<Copy> copies;
    for (const Copy& half : Mirrors(part.Find("mirror"), parent)) {
        // Counting starts again in each mirrored half, so that partners share a number, as in
        // Leg2R and Leg2L. A ring of 3 with a repeat of 2 counts from 1 to 6.
        int number = 0;
        for (const Mat4& turn : Ring(part.Find("ring"))) {
            const Mat4 center = glm::translate(half.placement * turn, position);
            for (const Mat4& spot : Scatter(part.Find("scatter"), center, part.Get("seed", 0u))) {
                for (const Mat4& step : repeats) {
                    const std::string own = numbered ? std::to_string(++number) : "";
                    copies.push_back({center * spot * step, half.number + own, half.side});
                }
            }
        }
    }
    return copies;
}
