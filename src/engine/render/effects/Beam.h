// A ribbon that faces the camera: a laser, a tracer, a bolt of lightning, or the trail behind its object.
// Its widths scale with the object's X.
#pragma once

#include <deque>
#include <optional>

#include "engine/render/Visual.h"

class Beam : public Visual {
public:
    // In the object's space, unless the beam is in world space.
    const std::vector<Vec3>& Points() const { return _points; }
    void SetPoints(std::vector<Vec3> points) { _points = std::move(points); }
    void SetEnds(Vec3 start, Vec3 end) { _points = {start, end}; }

    float Width() const { return _width; }
    void SetWidth(float width) { _width = width; }
    Color GetColor() const { return _color.color; }
    void SetColor(Color color) { _color.color = color; }

    void ClearTrail() { _trail.clear(); }

    void AddTo(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    // Written as the colours of models are.
    struct Ink {
        Color color;
        float glow = 0;
        static Ink FromData(const Data& data);
    };
    struct Footprint {
        Vec3 position;
        double time;
    };

    void OnDisable() override;
    void LateUpdate() override;

    std::vector<Vec3> WorldPath() const;
    void AddRibbon(DrawList& list, const std::vector<Vec3>& path, float widthShare, Vec4 startColor, Vec4 endColor,
                   float glow) const;

    std::vector<Vec3> _points{Vec3(0), FORWARD_AXIS};
    bool _worldSpace = false;
    float _width = 0.2f;
    std::optional<float> _endWidth;
    Ink _color;
    std::optional<Ink> _endColor;
    std::optional<Ink> _core;
    float _jitter = 0;
    int _segments = 8;
    float _trailSeconds = 0;

    // The newest first.
    std::deque<Footprint> _trail;
};
