// Sprites or confetti thrown from an object's rectangle, in real time. Each particle's flight is a formula of its
// age, so nothing is simulated and an effect costs nothing until it is drawn.
#pragma once

#include <vector>

#include "engine/canvas/Graphic.h"
#include "engine/canvas/Sprite.h"

class CanvasParticles : public Graphic {
public:
    void Play();
    // Lets those in flight finish.
    void Stop();
    bool IsPlaying() const;

    void Paint(Painter& painter, const Rect& rect) override;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void Update() override;
    void PaintParticle(Painter& painter, const Rect& rect, int index, float age) const;

    // Without a sprite the particles are slips of paper.
    Sprite _sprite;
    std::vector<Color> _colors;
    int _burst = 0;
    // A second, until Stop.
    float _rate = 0;
    // Each pair is a range to pick from.
    Vec2 _lifetime{0.6f, 0.9f};
    Vec2 _speed{200, 500};
    Vec2 _size{30, 50};
    Vec2 _spin{-180, 180};
    // Degrees anticlockwise from the right.
    Vec2 _angle{0, 360};
    float _gravity = 0;
    float _drag = 0;
    bool _playOnEnable = true;
    bool _destroyWhenDone = false;

    std::optional<double> _startedAt;
    std::optional<double> _stoppedAt;
};
