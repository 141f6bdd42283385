// The root of the city: it sets the buildings up, keeps them and their labels current, and says if any wants attention.
#pragma once

#include "engine/scene/Component.h"

enum class EnumCityBuilding : int32_t;
class CityBuilding;
class CityWindow;

class CityLocation : public Component {
public:
    bool HasAnyNonLockedHouse() const;
    bool NeedAnyHighlight() const { return _needAnyHighlight; }
    // Null when the city has no such building.
    CityBuilding* Find(EnumCityBuilding type) const;

    void ShowUI();
    void HideUI();
    void OnViewClick(EnumCityBuilding type);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    Ref<CityWindow> _view;
    std::vector<Ref<CityBuilding>> _buildings;
    bool _needAnyHighlight = false;
};
