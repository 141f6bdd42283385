// A kind's damage per second, counting to each new value, over the row that sells its next level.
#pragma once

#include "core/time/Timer.h"
#include "foundation/records/Enums.h"
#include "ui/framework/Window.h"

class Label;
class MergeInfoField;
class UpgradeField;

class TotalDamageWindow : public ParameterlessWindow {
public:
    // Whether it was paid for with a video.
    Event<bool> OnClickUpgrade;

    int ZOrder() const override { return -1; }
    void SetTotalDamage(float value);
    void ChangeTotalDamage(float value);

private:
    virtual EnumClickerType Kind() const = 0;
    // The level that the row describes, given the one that was bought.
    virtual int InfoLevel(int level) const { return level; }
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Update() override;

    Ref<Label> _textComponent;
    Ref<UpgradeField> _upgradeField;
    Ref<MergeInfoField> _mergeInfoField;
    float _targetValue = 0, _currentValue = 0, _prevValue = 0;
    Timer _timer{0.5f};
};

class MergeTotalDamageWindow : public TotalDamageWindow {
    EnumClickerType Kind() const override { return EnumClickerType::SIMPLE; }
};

class TankMergeTotalDamageWindow : public TotalDamageWindow {
    EnumClickerType Kind() const override { return EnumClickerType::PANZER; }
    int InfoLevel(int level) const override { return std::max(level - 1, 0); }
};
