// The player's coins, at the top of the HUD. It follows the inventory by itself, and is where flying loot lands.
#pragma once

#include "engine/tween/TweenHandle.h"
#include "ui/framework/Window.h"

class Label;

// The counter's coin, which flips when coins land in it.
class CoinCamera : public Component {
public:
    void RotateView();
};

class CoinsCounterWindow : public ParameterlessWindow {
public:
    // With animation it pulses and counts up to the amount.
    void SyncCoinsCounter(bool skipAnimation);
    void SetCoinsTextWithEffects(double coinsCount);
    SceneObject* CoinFlyTarget() const { return _coinCounter; }
    // A shower of coins in front of the camera, which then fly in.
    RoutineHandle ShowScreenCoins();

    int ZOrder() const override { return -4; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShowed() override;
    void Update() override { SyncCoinsCounter(true); }
    void SetCoinsText(float value);
    Routine Pulse();
    Routine ShowerCoins();

    Ref<Label> _coinsCount;
    Ref<SceneObject> _coinCounter;
    Ref<CoinCamera> _coinView;

    float _fontSize = 0;
    float _lastValue = -1;
    RoutineHandle _textEffect;
};
