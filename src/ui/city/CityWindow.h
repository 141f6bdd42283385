// The labels that float over the city's buildings.
#pragma once

#include "ui/framework/Window.h"

enum class EnumCityBuilding : int32_t;
class Button;
class CityBuilding;
class Label;

// One label: a lock, or the offer to unlock, and a mark when the building wants attention.
class CityBuildingView : public Component {
public:
    Event<EnumCityBuilding> OnButtonClick;

    void Init(CityBuilding* building);
    void UpdateView();
    Ref<CityBuilding> Building() const { return _building; }

private:
    void Describe(Fields& fields) override;

    Ref<Button> _buyButton;
    Ref<Label> _titleText, _costText, _unlockHint;
    Ref<SceneObject> _lockedBlock, _lockedIcon, _highlightIcon, _titleArea;
    Ref<SceneObject> _consumableUnlockSection, _freeUnlockSection;
    float _yOffset = 0;

    Ref<CityBuilding> _building;
};

class CityWindow : public ParameterlessWindow {
public:
    Event<EnumCityBuilding> OnViewClick;

    void Init(const std::vector<Ref<CityBuilding>>& buildings);
    void UpdateView();

    void WatchUse(const Tracked* watcher, std::function<void()> used) override;

private:
    void Describe(Fields& fields) override { fields("label", _viewPrefab); }

    Template<CityBuildingView> _viewPrefab;
    std::vector<Ref<CityBuildingView>> _views;
};
