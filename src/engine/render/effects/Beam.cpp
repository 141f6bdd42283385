/*
 * Lays camera-facing ribbons along a path of world points that is rebuilt for each draw.
 * LateUpdate records footprints when the beam has a trail. WorldPath turns either those or the
 * fixed points into the path, and AddRibbon makes it into quads. The optional core is a second,
 * narrower ribbon over the same path.
 */
#include "engine/render/effects/Beam.h"

#include "engine/math/Saturate.h"
#include "engine/render/Gradient.h"
#include "engine/render/Noise.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/model/Palette.h"

namespace {

constexpr float CORE_WIDTH_SHARE = 0.42f;
constexpr double CRACKLES_PER_SECOND = 20;
constexpr double FOOTPRINTS_PER_TRAIL = 12;

// Cuts each stretch into `segments` pieces and shifts only the new inner points, so the given
// points stay put. Two points and 8 segments give 1 + 7 + 1 = 9 points. The path must not be
// empty.
std::vector<Vec3> Crackle(const std::vector<Vec3>& path, int segments, float amount, Noise noise) {
    std::vector<Vec3> bolt{path.front()};
    for (std::size_t i = 1; i < path.size(); ++i) {
        for (int step = 1; step < segments; ++step) {
            const float share = static_cast<float>(step) / static_cast<float>(segments);
            bolt.push_back(glm::mix(path[i - 1], path[i], share) + noise.InCube() * amount);
        }
        bolt.push_back(path[i]);
    }
    return bolt;
}

}  // namespace

Beam::Ink Beam::Ink::FromData(const Data& data) {
    const auto [color, glow] = Palette().Read(data);
    return {{color.r, color.g, color.b, color.a}, glow};
}

void Beam::AddTo(DrawList& list) const {
    const std::vector<Vec3> path = WorldPath();
    // A single point has no direction, and AddRibbon would divide by zero.
    if (path.size() < 2) return;
    const Vec4 start = ToVec4(_color.color), end = ToVec4(_endColor.value_or(_color).color);
    AddRibbon(list, path, 1, start, end, _color.glow);
    if (!_core) return;
    // The core brings its own colour and glow but takes its alpha from the outer ribbon, so both
    // fade together.
    const Vec3 core = ToVec4(_core->color);
    AddRibbon(list, path, CORE_WIDTH_SHARE, {core, start.a}, {core, end.a}, _core->glow);
}

void Beam::Describe(Fields& fields) {
    fields("points", _points)("worldSpace", _worldSpace)("width", _width)("endWidth", _endWidth);
    fields("color", _color)("endColor", _endColor)("core", _core);
    fields("jitter", _jitter)("segments", _segments)("trail", _trailSeconds);
}

void Beam::OnDisable() {
    Visual::OnDisable();
    ClearTrail();
}

void Beam::LateUpdate() {
    if (_trailSeconds <= 0) return;
    const double now = Time::Now();
    while (!_trail.empty() && now - _trail.back().time > _trailSeconds) _trail.pop_back();
    // The newest footprint moves along with the object until it is far enough from the one before.
    if (_trail.size() > 1 && _trail[0].time - _trail[1].time < _trailSeconds / FOOTPRINTS_PER_TRAIL) _trail.pop_front();
    // A trail of 0.6 seconds spaces its footprints 0.05 apart, so a high frame rate doesn't
    // lengthen the list.
    _trail.push_front({Object()->Position(), now});
}

std::vector<Vec3> Beam::WorldPath() const {
    std::vector<Vec3> path;
    if (_trailSeconds > 0) {
        for (const Footprint& footprint : _trail) path.push_back(footprint.position);
    } else {
        for (const Vec3 point : _points) path.push_back(_worldSpace ? point : Object()->TransformPoint(point));
    }
    // Equal neighbours can leave AddRibbon without a heading. The trail of an object at rest
    // shrinks to one point, and AddTo then draws nothing.
    path.erase(std::unique(path.begin(), path.end()), path.end());
    if (_jitter <= 0 || path.empty()) return path;
    // The seed changes 20 times a second, so a bolt holds its shape for 0.05 seconds.
    const auto moment = Saturate<std::uint32_t>(Time::Now() * CRACKLES_PER_SECOND);
    return Crackle(path, _segments, _jitter, Noise(Noise::Mix(static_cast<std::uint32_t>(Object()->Id()), moment)));
}

void Beam::AddRibbon(DrawList& list, const std::vector<Vec3>& path, float widthShare, Vec4 startColor, Vec4 endColor,
                     float glow) const {
    // A line across the ribbon. `place` is 0 along its length, and -1 and 1 at the tips of its round ends.
    struct Rung {
        Vec3 center;
        Vec3 halfWidth;
        Vec4 color;
        float place = 0;

        DrawList::SpriteCorner Corner(float side) const { return {center + halfWidth * side, {place, side}, color}; }
    };
    const auto join = [&](const Rung& a, const Rung& b) {
        list.AddQuad(ParticleSprite::Beam, {a.Corner(-1), b.Corner(-1), b.Corner(1), a.Corner(1)}, glow);
    };

    // Halved because it is applied to both sides of the centre line.
    const float scale = std::abs(Object()->WorldScale().x) * widthShare / 2;
    const std::size_t last = path.size() - 1;
    Rung previous{};
    for (std::size_t i = 0; i <= last; ++i) {
        // Counts points, not distance: width and colour change unevenly where the points are
        // unevenly spaced.
        const float along = static_cast<float>(i) / static_cast<float>(last);
        const float radius = glm::mix(_width, _endWidth.value_or(_width), along) * scale;
        // Runs from the point before to the point after, so the two quads that meet at a bend
        // share one edge.
        const Vec3 heading = Normalized(path[std::min(i + 1, last)] - path[i > 0 ? i - 1 : 0]);
        const Vec3 across = Normalized(glm::cross(heading, path[i] - list.GetView().position)) * radius;
        const Rung rung{path[i], across, glm::mix(startColor, endColor, along)};
        // The first quad is a cap reaching one radius back from the start; the last point gets one
        // ahead.
        join(i > 0 ? previous : Rung{rung.center - heading * radius, across, rung.color, -1}, rung);
        if (i == last) join(rung, {rung.center + heading * radius, across, rung.color, 1});
        previous = rung;
    }
}
