// The player's chips, and over each tank in the hangar the button that spends them on its next tier.
#pragma once

#include "ui/framework/Window.h"

class Button;
class HangarPoint;
class HangarView;
class Label;

class HangarTankUpgradeView : public Component {
public:
    Event<HangarPoint&> OnUpgradeButtonClicked;

    void SetPoint(HangarPoint& point);
    void UpdatePosition();
    void UpdateView();

private:
    void Describe(Fields& fields) override;

    Ref<Label> _tierText;
    Ref<Button> _upgradeButton;
    Ref<Label> _priceText;
    float _heightOffset = 0;
    // Not owned. Null until SetPoint, which must therefore run before UpdatePosition and
    // UpdateView.
    HangarPoint* _point = nullptr;
};

class HangarWithUpgradeWindow : public ParameterWindow<HangarView*> {
public:
    Event<HangarPoint&> OnUpgradeClicked;

    // Call this for a point filled after OnShow. It does not look for an existing view, so a
    // second call for the same point adds a second button. The new view's texts wait for the next
    // UpdateView.
    void CreateViewForPoint(HangarPoint& point);
    void UpdateView();

private:
    void Describe(Fields& fields) override;
    void OnShow(HangarView* hangar) override;
    void OnHidden() override;
    void LateUpdate() override;

    Template<HangarTankUpgradeView> _upgradeView;
    Ref<Label> _chipsCounter;
    std::vector<Ref<HangarTankUpgradeView>> _views;
};
