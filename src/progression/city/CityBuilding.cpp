/*
 * Takes a building from locked through unlockable to unlocked and swaps its view to match. Init
 * reads the saved state and must come first, UpdateStatus moves a locked building on once the
 * subclass's CanUnlock() holds, and a tap either pays for the unlocking or opens the feature.
 * Status changes go through SetStatus, which also creates the views. Subclasses supply the
 * condition and the window.
 */
#include "progression/city/CityBuilding.h"

#include "battle/loot/LootConsumable.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/CityData.h"
#include "core/state/Inventory.h"
#include "engine/physics/Collider.h"
#include "engine/tween/Tweens.h"
#include "foundation/config/Configs.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfItems.h"
#include "progression/city/BuildingView.h"
#include "progression/lab/Lab.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/framework/UI.h"

using enum CityBuildingStatus;

namespace {
constexpr float SINK_DEPTH = 40;
constexpr float SINK_TIME = 1;
}  // namespace

void CityBuilding::Describe(Fields& fields) {
    fields("config", _configAlias)("viewParent", _viewParent)("lockedView", _lockedView)("unlockedView", _unlockedView);
}

void CityBuilding::Init() {
    _config = &G::GetConfigs().Get<ConfCityBuilding>(_configAlias);
    SetStatus(Save::City().IsUnlocked(_config->type) ? UNLOCKED : LOCKED);
    _collider = GetComponent<Collider>();
}

void CityBuilding::UpdateStatus() {
    if (_status == LOCKED && CanUnlock()) SetStatus(CAN_UNLOCK);
    if (_status == UNLOCKED)
        _currentView->SetState(NeedPlayWorkingFeedback() ? EnumBuildingState::WORKING : EnumBuildingState::IDLE);
}

void CityBuilding::SetStatus(CityBuildingStatus status) {
    // Setting the same status again must not create a second view. CAN_UNLOCK has no view of its
    // own and keeps the locked one.
    if (std::exchange(_status, status) == status) return;
    if (status == LOCKED) _currentView = Assets::Create(_lockedView, _viewParent);
    if (status == UNLOCKED) Raise();
}

void CityBuilding::Raise() {
    // There is no view yet when Init finds the building already unlocked, and then nothing has to
    // sink.
    if (_currentView) {
        // Held in a local because _currentView is replaced below while the old view is still
        // sinking; the tween destroys it at the end.
        SceneObject* site = _currentView->Object();
        Tweens::Move(site, site->Position() - UP_AXIS * SINK_DEPTH, SINK_TIME).OnComplete([site] { site->Destroy(); });
    }
    _currentView = Assets::Create(_unlockedView, _viewParent);
    _currentView->PlayUnlockFeedback();
}

void CityBuilding::Interact() {
    if (!IsInteractable()) return;
    _status == UNLOCKED ? Open() : Unlock();
    OnUsed();
}

// Also decides, through IsInteractable(), whether a tap on a building not yet unlocked counts, so
// one that is too dear ignores it.
bool CityBuilding::CanBuy() const {
    if (_status != CAN_UNLOCK) return false;
    const ConfPrice& price = _config->price;
    return Save::Inventory().GetConsumableItemAmount(ConfigExtensions::GetConsumable(price).type) >= price.amount;
}

void CityBuilding::Unlock() {
    if (!CanBuy()) return;
    ProductStatistics::DesignEvent(fmt::format("unlock_city_{}", EnumName(_config->type)));
    if (const ConfPrice& price = _config->price; price.priceType == EnumOfferPrice::CONSUMABLE) {
        const EnumConsumable currency = ConfigExtensions::GetConsumable(price).type;
        Save::Inventory().RemoveConsumableItem(currency, price.amount);
        LootConsumable::SyncTargetCounter(currency);
    }
    SetStatus(UNLOCKED);
    Save::City().Unlock(_config->type);
}

void CityBuilding::Open() {
    Window* window = OnOpen();
    // Without a window nothing covers the city, so the way back to the battle is left alone.
    if (!window) return;
    UI::GetOrCreateWindow<ChangeLocationWindow>()->SetCanShowToMainLocationButton(false);
    // A window that is shown again may still hold the connection from the last opening; dropping
    // it first keeps Close() connected just once.
    window->OnHide.Disconnect(this);
    window->OnHide.Connect(this, &CityBuilding::Close);
}

void CityBuilding::Close() {
    UI::GetOrCreateWindow<ChangeLocationWindow>()->SetCanShowToMainLocationButton(true);
}

float CityBuilding::Height() const {
    return _collider->GetVolume().center.y;
}

bool CityBuilding::IsUnlockableOr(bool news) const {
    return _status == CAN_UNLOCK || (_status == UNLOCKED && news);
}
