/*
 * Writes the inventory's coin amount to a label, either directly or with a pulse, a coin flip and
 * a count from the old value. Both ways end in SetCoinsText, which remembers the last value in
 * _lastValue. The separate shower of screen coins runs on a component that OnInit adds to the same
 * object.
 */
#include "ui/hud/CoinsCounterWindow.h"

#include "battle/loot/LootCoin.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Label.h"
#include "engine/text/Localization.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/scene/Tween.h"

void CoinCamera::RotateView() {
    Tweens::Kill(this, true);
    Tweens::Value(this, 0, 2 * PI, 0.4f, [this](float angle) {
        // The cosine narrows the coin twice in a full turn, at PI/2 and 3 PI/2. The floor of 0.1
        // keeps its width from reaching zero.
        Object()->SetLocalScale({std::max(std::abs(std::cos(angle)), 0.1f), 1, 1});
    });
}

void CoinsCounterWindow::Describe(Fields& fields) {
    fields("amount", _coinsCount)("flyTarget", _coinCounter)("coin", _coinView);
}

void CoinsCounterWindow::OnInit() {
    Object()->AddComponent<ScreenCoins>();
    _fontSize = _coinsCount->FontSize();
    Localization::OnLanguageChanged().Connect(this, [this] {
        // _lastValue starts at -1, so below zero there is no text to rewrite yet.
        if (_lastValue >= 0) _coinsCount->SetText(FloatExtension::Format(_lastValue));
    });
}

void CoinsCounterWindow::OnShowed() {
    _textEffect.Stop();
    // A pulse stopped partway leaves the text enlarged, so the size taken in OnInit is put back.
    _coinsCount->SetFontSize(_fontSize);
}

void CoinsCounterWindow::SyncCoinsCounter(bool skipAnimation) {
    const auto amount = static_cast<double>(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN));
    if (skipAnimation || !IsVisible()) return SetCoinsText(static_cast<float>(amount));
    SetCoinsTextWithEffects(amount);
}

void CoinsCounterWindow::SetCoinsTextWithEffects(double coinsCount) {
    _textEffect.Stop();
    _textEffect = StartRoutine(Pulse());
    _coinView->RotateView();
    StartRoutine(Tween::RunTween(0.5f, [this, from = std::max(_lastValue, 0.f), to = static_cast<float>(coinsCount)](
                                           float t) { SetCoinsText(Lerp(from, to, t)); }));
}

void CoinsCounterWindow::SetCoinsText(float value) {
    // Formats only on a change, as Update comes through here too.
    if (std::exchange(_lastValue, value) != value) _coinsCount->SetText(FloatExtension::Format(value));
}

Routine CoinsCounterWindow::Pulse() {
    constexpr float GROWTH = 3;
    return Tween::RunTween(0.2f, [this](float t) {
        // Rises and falls in a triangle: t = 0 adds 0, t = 0.5 adds 3, t = 1 adds 0 again.
        _coinsCount->SetFontSize(_fontSize + std::round(GROWTH * (1 - std::abs(2 * t - 1))));
    });
}

RoutineHandle CoinsCounterWindow::ShowScreenCoins() {
    return StartRoutine(ShowerCoins());
}

Routine CoinsCounterWindow::ShowerCoins() {
    const Ref<ScreenCoins> coins = GetComponent<ScreenCoins>();
    coins->Init(15);
    co_await Seconds(1);
    StartRoutine(coins->MoveCoins());
    co_await Seconds(2);
}
