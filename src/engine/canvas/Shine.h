// A band of light that sweeps across its object's image, again and again, in real time.
#pragma once

#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Graphic;
class Painter;

class Shine : public Component {
public:
    void Play();
    void Stop() { _isPlaying = false; }
    bool IsPlaying() const { return _isPlaying; }

    void Paint(Painter& painter, Graphic& graphic, const Rect& rect) const;

private:
    void Describe(Fields& fields) override;

    bool _isPlaying = true;
    float _duration = 0.7f;
    float _pause = 1.3f;
    double _startedAt = 0;
};
