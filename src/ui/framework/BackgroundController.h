// Fades the dimmed background that windows share, in game time.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"

class Image;

class BackgroundController : public Component {
public:
    void Init();
    // Each turns a running fade the other way round from where it stands.
    void Show();
    void Hide();

private:
    void Describe(Fields& fields) override;
    float Interrupt(RoutineHandle fade) const;
    Routine FadeOut(float progress);
    Routine Fade(float from, float to, float duration, Curve curve, float progress);

    Ref<Image> _backgroundImage;
    float _maxBackgroundAlpha = 0.787f;
    Curve _showCurve;
    Curve _hideCurve;
    float _showTime = 0.2f;
    float _hideTime = 0.2f;

    RoutineHandle _showHandle;
    RoutineHandle _hideHandle;
    float _currentProgress = 0;
};
