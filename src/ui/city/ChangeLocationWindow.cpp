/*
 * Moves the camera between the battle and the city, and changes the fog and the visible windows
 * along with it. Both buttons and outside callers go through SetLocation, which runs the move,
 * records the new place, syncs the buttons and then fires OnChangeLocation. Going to the city
 * saves the battle's fog and can hide other windows; coming back restores both. The buttons, the
 * tutorial pointer and the highlight are polled every frame from the level and the save.
 */
#include "ui/city/ChangeLocationWindow.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/CityData.h"
#include "core/state/DialogEventsData.h"
#include "engine/canvas/controls/Button.h"
#include "engine/render/Atmosphere.h"
#include "engine/tween/Tweens.h"
#include "progression/city/CityLocation.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/bonuses/OfferWindows.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"

using enum ChangeLocationWindow::EnumCurrentLocation;

namespace {
constexpr Vec2 CITY_FOG{500, 550};
constexpr float FOG_TIME = 0.6f;

Vec2 FogDistances() {
    return {Atmosphere::Current().fogStart, Atmosphere::Current().fogEnd};
}

void SetFogDistances(Vec2 distances) {
    Atmosphere::Current().fogStart = distances.x;
    Atmosphere::Current().fogEnd = distances.y;
}

// True from the moment the bank or the merge dialog is completed until the first visit to the city
// clears the flag.
bool ShouldPointToCity() {
    const DialogEventsData& steps = Save::DialogEvents();
    return Save::LocationData().Data().isFirstHousesLocationEnter &&
           (steps.IsCompleted(EnumDialogEvent::BANK) || steps.IsCompleted(EnumDialogEvent::MERGE));
}
}  // namespace

void ChangeLocationWindow::Describe(Fields& fields) {
    fields("toCity", _toBankLocation)("toBattle", _toMainLocation)("highlight", _highlight);
}

void ChangeLocationWindow::OnInit() {
    _toBankLocation->OnClick.Connect(this, [this] { SetLocation(HOUSES, true); });
    _toMainLocation->OnClick.Connect(this, [this] { SetLocation(MAIN, false); });
    _tutorial = GetComponentInChildren<TutorialAttentionButton>(Inactive::Include);
    SyncButtonsView();
}

void ChangeLocationWindow::WatchUse(const Tracked* watcher, std::function<void()> used) {
    OnChangeLocation.Connect(watcher, std::move(used));
}

void ChangeLocationWindow::Update() {
    SyncButtonsView();
    CheckHighlight();
}

void ChangeLocationWindow::SyncButtonsView() {
    // The two conditions ask for opposite places, so at most one of the buttons is visible.
    _toMainLocation->Object()->SetActive(_currentLocation == HOUSES && _canShowToMainLocationButton);
    _toBankLocation->Object()->SetActive(_currentLocation == MAIN && G::GetLevel()->City()->HasAnyNonLockedHouse());
    ShouldPointToCity() ? _tutorial->Show() : _tutorial->Hide();
}

void ChangeLocationWindow::CheckHighlight() {
    _highlight->SetActive(G::GetLevel()->City()->NeedAnyHighlight());
}

void ChangeLocationWindow::SetLocation(EnumCurrentLocation location, bool needCloseExtraUI) {
    // The activation must run before _currentLocation changes, since it compares that field with
    // its destination to tell a real move from a repeat. Stored first, the new place would make
    // every move look like a repeat and the fog would stay as it was.
    location == HOUSES ? ActivateBankLocation(needCloseExtraUI) : ActivateMainLocation();
    _currentLocation = location;
    SyncButtonsView();
    // Listeners are told even when the place is the same as before.
    OnChangeLocation(location);
}

void ChangeLocationWindow::ActivateBankLocation(bool needCloseExtraUI) {
    // The exchange clears the flag while reading it, so the event goes out on the first entry
    // only, and the tutorial pointer loses its condition too.
    if (std::exchange(Save::LocationData().Data().isFirstHousesLocationEnter, false))
        ProductStatistics::DesignEvent("houses_location_first_enter");

    CameraManager::SetScreenY(0.5f);
    CameraManager::Activate(CameraTypeEnum::HOUSES);
    CameraManager::SetTarget(G::GetLevel()->BankLocationCameraTarget(), Ease::InOutCubic, 0.6f);

    if (_currentLocation != HOUSES) {
        // A player can turn back to the city while the fog is still returning to the battle's
        // values. The saved pair is then kept: a start of 300, passed on the way from 500 to 100,
        // must not be taken for the battle's own.
        if (!_fogDistance) _fogDistance = FogDistances();
        MoveFog(CITY_FOG);
    }
    if (needCloseExtraUI) CloseExtraUI();
    G::GetLevel()->City()->ShowUI();
}

void ChangeLocationWindow::ActivateMainLocation() {
    CameraManager::SetScreenY(0.5f);
    CameraManager::Activate(G::GetPlayer().GetMaxGrade());
    CameraManager::SetTarget(G::GetLevel()->MainFarm()->CameraTarget(), Ease::InOutCubic, 0.5f);

    // The saved pair exists here, because entering the city sets it and only a finished return
    // clears it. A repeat within the battle skips the line and never reads it.
    if (_currentLocation != MAIN) MoveFog(*_fogDistance).OnComplete([this] { _fogDistance.reset(); });
    G::GetLevel()->City()->HideUI();
    _hiddenWindows.Restore();
}

void ChangeLocationWindow::CloseExtraUI() {
    // These windows stay up. This one has to, as it holds the button that leads back.
    _hiddenWindows.HideAll({this, UI::GetWindow<CoinsCounterWindow>(), UI::GetWindow<TicketsCounterWindow>(),
                            UI::GetWindow<RewardBonusWindow>()});
}

TweenHandle& ChangeLocationWindow::MoveFog(Vec2 distances) {
    // Two tweens running at once would both write the same fog distances.
    _fogTween.Kill();
    return _fogTween = Tweens::To(this, FogDistances, SetFogDistances, distances, FOG_TIME);
}
