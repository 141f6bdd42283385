// A building of the city. It is locked until its condition is met and its price paid; then a tap opens its feature.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

class BuildingView;
class Collider;
class Window;
struct ConfCityBuilding;

enum class CityBuildingStatus { NONE, LOCKED, CAN_UNLOCK, UNLOCKED };

class CityBuilding : public Component, public PointerHandler {
public:
    // A tap has opened or unlocked it.
    Event<> OnUsed;

    void Init();
    void UpdateStatus();
    void SetStatus(CityBuildingStatus status);

    void Interact();
    bool CanBuy() const;
    void Unlock();
    // While its window is open there is no way back to the battle.
    void Open();
    void Close();

    virtual bool CanUnlock() const = 0;
    virtual bool NeedHighlight() const = 0;
    virtual bool NeedPlayWorkingFeedback() const { return false; }

    const ConfCityBuilding& Config() const { return *_config; }
    CityBuildingStatus Status() const { return _status; }
    Ref<BuildingView> View() const { return _currentView; }
    // Where its label goes.
    float Height() const;

protected:
    // For the kinds that ask for attention while they can be unlocked, and afterwards while they have `news`.
    bool IsUnlockableOr(bool news) const;

private:
    // Gives the window that now covers the city, if there is one.
    virtual Window* OnOpen() = 0;

    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { Interact(); }
    bool IsInteractable() const override { return _status == CityBuildingStatus::UNLOCKED || CanBuy(); }
    void Raise();

    std::string _configAlias;
    Ref<SceneObject> _viewParent;
    Template<BuildingView> _lockedView;
    Template<BuildingView> _unlockedView;

    const ConfCityBuilding* _config = nullptr;
    CityBuildingStatus _status = CityBuildingStatus::NONE;
    Ref<BuildingView> _currentView;
    Ref<Collider> _collider;
};
