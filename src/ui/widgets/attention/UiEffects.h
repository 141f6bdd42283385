// Endless little movements that draw the eye: breathing and spinning.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// Scales its object up and back, again and again.
class BreathingEffect : public Component {
protected:
    void Describe(Fields& fields) override;
    TweenHandle StartBreathing();

private:
    float _scaleSize = 1.1f;
    float _scaleTime = 1;
    // Before each breath.
    float _scaleDelay = 0;
    Ease _easing = Ease::Linear;
};

// Breathes from the start.
class UiEffectPulse : public BreathingEffect {
public:
    // From the beginning.
    void Play();
    // Leaves the object at whatever scale it has.
    void Stop();

private:
    void Awake() override { _pulsing = StartBreathing(); }

    TweenHandle _pulsing;
};

// Breathes when told to.
class UIPulsing : public BreathingEffect {
public:
    void Init();
    // From where it was stopped.
    void Play();
    // Puts the object back to scale 1.
    void Stop();

private:
    void Describe(Fields& fields) override;
    void Start() override;

    bool _playOnStart = false;
    TweenHandle _pulsing;
};

class UiEffectRotate : public Component {
private:
    void Describe(Fields& fields) override;
    void Start() override;

    float _loopTime = 1;
    // Before each turn.
    float _loopDelay = 0;
    Ease _easing = Ease::Linear;
};
