/*
 * Spins the wheel to a sector chosen beforehand. Init gathers the sectors, SetItems fills them in
 * order, and Roll turns the target item into an index, from which RollTo works out the angle and
 * Rotate plays it frame by frame. _restAngle and _lastSelected carry over to the next roll, so let
 * one finish before starting another.
 */
#include "ui/wheel/WheelOfFortuneUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/FloatExtension.h"
#include "services/sound/Sound.h"
#include "ui/widgets/attention/UiEffects.h"

void WheelOfFortuneItemUI::Describe(Fields& fields) {
    fields("amount", _amountTextComponent)("icon", _iconComponent)("pulsing", _pulsing);
}

void WheelOfFortuneItemUI::SetItem(const WeightedItem& item) {
    _item = item;
    // Coins show a bare amount, anything else an x before it.
    _amountTextComponent->SetText((item.IsCoins() ? "" : "x") +
                                  FloatExtension::Format(static_cast<float>(item.ActualAmount())));
    _iconComponent->SetSprite(item.IconPath());
}

void WheelOfFortuneItemUI::PlaySelectedEffect() {
    _pulsing->Play();
}

void WheelOfFortuneItemUI::StopSelectedEffect() {
    _pulsing->Stop();
}

void WheelOfFortuneUI::Describe(Fields& fields) {
    fields("curves", _curves)("randomTime", _randomTime);
    fields("rotatePoint", _rotatePoint)("sectors", _sectorsContainer)("arrow", _arrowView);
    fields("finishFeedback", _finishFeedback)("stopFinishFeedback", _stopFinishFeedback);
}

void WheelOfFortuneUI::Init() {
    const auto sectors = _sectorsContainer->GetComponentsInChildren<WheelOfFortuneItemUI>(Inactive::Include);
    _items.assign(sectors.begin(), sectors.end());
}

void WheelOfFortuneUI::SetItems(const std::vector<WeightedItem>& items) {
    // Items and sectors are paired by index, so their numbers must match.
    Error::Verify(items.size() == _items.size(), "Different number of items: conf = {0}, ui elements = {1}",
                  items.size(), _items.size());
    for (size_t i = 0; i < items.size(); ++i) _items[i]->SetItem(items[i]);
}

size_t WheelOfFortuneUI::GetItemIndex(const WeightedItem& item) const {
    // The first equal item wins, so of two sectors with the same item the wheel stops at the
    // earlier.
    for (size_t i = 0; i < _items.size(); ++i)
        if (_items[i]->Item() == item) return i;
    return 0;
}

void WheelOfFortuneUI::Roll(const WeightedItem& targetItem, std::function<void()> finishCallback) {
    StartRoutine(RollTo(GetItemIndex(targetItem), std::move(finishCallback)));
}

Routine WheelOfFortuneUI::RollTo(size_t index, std::function<void()> finishCallback) {
    if (_lastSelected) _lastSelected->StopSelectedEffect();
    _stopFinishFeedback->Play();
    _lastSelected = _items[index];

    const float time = Random::Range(_randomTime.x, _randomTime.y);
    // Whole turns plus the sector's share: index 2 of 8 adds 90 degrees to the CYCLE_COUNT turns.
    const float angle = 360 * (CYCLE_COUNT + static_cast<float>(index) / static_cast<float>(_items.size()));
    co_await Rotate(time, angle, _curves.at(Random::Range(0, static_cast<int>(_curves.size()))));

    _finishFeedback->Play();
    Sound::Stop("spin");
    Sound::Play("roulette_win");
    _lastSelected->PlaySelectedEffect();
    // Called unchecked, so it must not be empty.
    finishCallback();
}

Routine WheelOfFortuneUI::Rotate(float time, float maxAngle, Curve curve) {
    Tweens::Kill(_arrowView, true);
    Tweens::PunchRotation(_arrowView, FORWARD_AXIS * 15.f, time + 0.5f, 2, 1);
    Sound::Play("push_start");
    Sound::Play("spin");

    for (float t = 0; t < time; t += Time::Delta()) {
        _rotatePoint->SetLocalRotation(Euler({0, 0, std::lerp(_restAngle, -maxAngle, curve.Evaluate(t / time))}));
        co_await NextFrame();
    }
    // The same pose within one turn, for the next roll to start from: a maxAngle of 1890 gives 360
    // * 6 - 1890 = 270, where -1890 also points.
    _restAngle = 360 * std::ceil(maxAngle / 360) - maxAngle;
    // The loop ends before t / time reaches 1 is ever drawn, so the exact final angle is set here.
    _rotatePoint->SetLocalRotation(Euler({0, 0, _restAngle}));
}
