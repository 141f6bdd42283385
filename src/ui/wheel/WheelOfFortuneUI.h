// The wheel itself, which turns until the pointer stands on a given prize, and its sectors.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/Curve.h"
#include "progression/wheel/WheelOfFortune.h"

class FeedbackPlayer;
class Image;
class Label;
class UIPulsing;

class WheelOfFortuneItemUI : public Component {
public:
    const std::optional<WeightedItem>& Item() const { return _item; }
    void SetItem(const WeightedItem& item);
    void PlaySelectedEffect();
    void StopSelectedEffect();

private:
    void Describe(Fields& fields) override;

    Ref<Label> _amountTextComponent;
    Ref<Image> _iconComponent;
    Ref<UIPulsing> _pulsing;
    std::optional<WeightedItem> _item;
};

class WheelOfFortuneUI : public Component {
public:
    // Whole turns before the stop.
    static constexpr int CYCLE_COUNT = 5;

    void Init();
    // One for each sector.
    void SetItems(const std::vector<WeightedItem>& items);
    void Roll(const WeightedItem& targetItem, std::function<void()> finishCallback);

private:
    void Describe(Fields& fields) override;
    Routine RollTo(size_t index, std::function<void()> finishCallback);
    Routine Rotate(float time, float maxAngle, Curve curve);
    // 0 for a prize that no sector shows.
    size_t GetItemIndex(const WeightedItem& item) const;

    std::vector<Curve> _curves;
    Vec2 _randomTime{4, 6};
    Ref<SceneObject> _rotatePoint;
    Ref<SceneObject> _sectorsContainer;
    Ref<SceneObject> _arrowView;
    Ref<FeedbackPlayer> _finishFeedback;
    Ref<FeedbackPlayer> _stopFinishFeedback;
    std::vector<Ref<WheelOfFortuneItemUI>> _items;
    Ref<WheelOfFortuneItemUI> _lastSelected;
    // Anticlockwise, from 0 up to 360.
    float _restAngle = 0;
};
