// The four windows that tie the screen to the boss.
#pragma once

#include "ui/framework/Window.h"

class FarmIndicator;
class Image;
class Label;
class MainFarmPoint;
class ProgressShiftFiller;
class UIHitBox;
struct ResultFarmInfo;

class MainFarmerHpWindow : public ParameterlessWindow {
public:
    void SetHealthPercentFunc(std::function<float()> share) { _healthPercent = std::move(share); }
    void SetHealthAmountFunc(std::function<float()> amount) { _healthAmount = std::move(amount); }
    void SetIcon(std::string_view iconPath);
    void ShowBar();
    void DisableBar() { _healthBar->SetActive(false); }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Update() override;

    Ref<ProgressShiftFiller> _progressBar;
    Ref<Label> _amount;
    Ref<SceneObject> _healthBar;
    Ref<Image> _icon;

    std::function<float()> _healthPercent, _healthAmount;
    float _lastHealthValue = -1;
};

// The damage numbers. The children of its first child are their layers.
class FarmResultWindow : public ParameterlessWindow {
public:
    void SetTargetPoint(MainFarmPoint* point);
    void SetChallengeTargetPoint();
    void RemoveChallengeTargetPoint();

    int ZOrder() const override { return -1; }

private:
    void Describe(Fields& fields) override;
    void OnTargetApplyFarm(const ResultFarmInfo& info);
    FarmIndicator* CreateFarmIndicator(int parentIndex);

    Template<FarmIndicator> _farmIndicatorPrefab;
};

// Takes every touch that no other window wants, for the tap weapon.
class FarmUIHitBoxWindow : public ParameterlessWindow {
public:
    Event<MainFarmPoint*> OnClickHitBoxEvent;

    int ZOrder() const override { return 10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<UIHitBox> _hitBox;
};

// The hint to tap. It lasts until the first hit.
class TutorialWindow : public ParameterWindow<MainFarmPoint*> {
    void OnShow(MainFarmPoint* target) override;
    void OnClickToTarget();

    Ref<MainFarmPoint> _target;
};
