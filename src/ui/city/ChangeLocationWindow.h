// The pair of buttons that takes the camera to the city and back to the battle.
#pragma once

#include <optional>

#include "engine/tween/TweenHandle.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"

class Button;
class TutorialAttentionButton;

class ChangeLocationWindow : public ParameterlessWindow {
public:
    enum class EnumCurrentLocation { MAIN, HOUSES };

    Event<EnumCurrentLocation> OnChangeLocation;

    EnumCurrentLocation CurrentLocation() const { return _currentLocation; }
    // Also to where the player is already, which brings the camera back from another screen.
    // `needCloseExtraUI` clears the battle's HUD away on the way to the city.
    void SetLocation(EnumCurrentLocation location, bool needCloseExtraUI);
    void SetCanShowToMainLocationButton(bool canShow) { _canShowToMainLocationButton = canShow; }

    void WatchUse(const Tracked* watcher, std::function<void()> used) override;

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void Update() override;

    void SyncButtonsView();
    void CheckHighlight();
    void ActivateBankLocation(bool needCloseExtraUI);
    void ActivateMainLocation();
    void CloseExtraUI();
    TweenHandle& MoveFog(Vec2 distances);

    Ref<Button> _toBankLocation;
    Ref<Button> _toMainLocation;
    Ref<SceneObject> _highlight;
    Ref<TutorialAttentionButton> _tutorial;

    HiddenWindows _hiddenWindows;
    EnumCurrentLocation _currentLocation = EnumCurrentLocation::MAIN;
    // Where the battle's fog starts and ends, kept until it is all the way back there.
    std::optional<Vec2> _fogDistance;
    TweenHandle _fogTween;
    bool _canShowToMainLocationButton = true;
};
