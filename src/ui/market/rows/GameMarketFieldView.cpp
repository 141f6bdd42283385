/*
 * Shows one offer and turns presses on its buttons into OnBuyUpgrade with the type and id given to
 * SetUpButtons. In click mode a click buys once; in press mode OnPointerDown buys at once and
 * starts Hold, which repeats the purchase at shrinking intervals until OnPointerUp stops it.
 * SetState and SetNotEnoughMoney pick the overlay, the layout and the enabled buttons, and end a
 * hold that can no longer be paid for. The watch button comes into play when both the remote
 * setting and the row allow upgrades by reward.
 */
#include "ui/market/rows/GameMarketFieldView.h"

#include "core/time/Timer.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/input/PointerTrigger.h"
#include "foundation/pool/Assets.h"
#include "services/ads/Ads.h"

namespace {
void Write(Label& label, std::string text, bool localize) {
    localize ? label.SetTerm(std::move(text)) : label.SetText(std::move(text));
}
}  // namespace

void GameMarketFieldView::Describe(Fields& fields) {
    fields("icon", _upgradeIcon)("name", _upgradeName)("description", _upgradeDescription)("level", _upgradeLevel)(
        "info", _upgradeTextInfo);
    fields("costs", _upgradeCosts)("costIcons", _upgradeCostIcons)("buyButtons", _buyUpgradeButtons)(
        "watchButton", _watchRewardButton);
    fields("clickType", _targetButtonClickType)("pressProgress", _pressProgressSection)("pressFill",
                                                                                        _pressProgressImage);
    fields("notEnoughMoney", _notEnoughMoney)("notEnoughLevel", _notEnoughLevel)("requestLevel", _upgradeRequestLevel);
    fields("disabled", _disabled)("disabledMessage", _disabledMessage)("effects", _vfxContainers);
    fields("withAds", _sectionWithAds)("withoutAds", _sectionWithoutAds);
}

// This event ends a running hold just as a release does, so the row does not go on buying
// meanwhile.
void GameMarketFieldView::OnEnable() {
    Ads::OnInterShowed().Connect(this, &GameMarketFieldView::OnPointerUp);
}

// A row switched off in mid-press stops buying, and does not come back with its progress bar still
// showing.
void GameMarketFieldView::OnDisable() {
    Ads::OnInterShowed().Disconnect(this);
    OnPointerUp();
}

void GameMarketFieldView::SetUpgradeIcon(std::string_view path) {
    _upgradeIcon->SetSprite(path);
}

void GameMarketFieldView::SetUpgradeText(std::string text, bool localize) {
    Write(*_upgradeName, std::move(text), localize);
}

void GameMarketFieldView::SetUpgradeDescription(std::string text, bool localize) {
    Write(*_upgradeDescription, std::move(text), localize);
}

// Trailing line breaks are cut so that they add no blank lines; a text of nothing else ends up
// empty.
void GameMarketFieldView::SetUpgradeInfo(std::string text) {
    while (text.ends_with('\n')) text.pop_back();
    _upgradeTextInfo->SetText(std::move(text));
}

void GameMarketFieldView::SetLevelValue(uint32_t level) {
    _upgradeLevel->SetParameter("LEVEL_NUM", level);
}

void GameMarketFieldView::SetUpgradeCost(const std::string& text) {
    for (Label* cost : _upgradeCosts) cost->SetText(text);
}

void GameMarketFieldView::SetUpgradeCostIcon(std::string_view path) {
    for (Image* icon : _upgradeCostIcons) icon->SetSprite(path);
}

void GameMarketFieldView::SetUpgradeEffectPath(std::string_view path) {
    _buyVFX = Assets::Load(path);
}

void GameMarketFieldView::SetRequestLevel(uint32_t level) {
    _upgradeRequestLevel->SetParameter("LVL", level);
}

void GameMarketFieldView::SetDisabledMessage(std::string text) {
    _disabledMessage->SetText(std::move(text));
}

// At most one overlay stays on, and a null overlay hides all three. Without an alpha the buttons
// keep the one they had: after SetNotAvailable has dimmed them to 0.4, SetNotEnoughLevel leaves
// them at 0.4.
void GameMarketFieldView::SetState(const SceneObject* overlay, bool canBuy, std::optional<float> alpha) {
    for (SceneObject* each : {_notEnoughLevel, _notEnoughMoney, _disabled}) each->SetActive(each == overlay);
    for (Button* button : _buyUpgradeButtons) {
        button->SetInteractable(canBuy);
        if (alpha) button->GetComponent<Image>()->SetAlpha(*alpha);
    }
    _watchRewardButton->SetInteractable(false);
    ShowSectionWithAds(false);
    // Hold does not look at the buttons, so a purchase that makes the row unaffordable has to end
    // it here.
    if (!canBuy) OnPointerUp();
}

// The layout with the watch button needs two permissions: the remote one from ApplyRequestResult
// and the row's own from AllowUpgradeByReward. If either is missing, the plain overlay is shown.
// The watch button is enabled only while a video is ready.
void GameMarketFieldView::SetNotEnoughMoney() {
    if (!_canUpgradeByReward || !_allowedUpgradeByReward) return SetState(_notEnoughMoney, false);
    // Not through SetState: a layout that is switched off and on again would drop a press on the watch button.
    const bool hasVideo = Ads::HasRewardVideo();
    for (SceneObject* each : {_notEnoughLevel, _notEnoughMoney, _disabled})
        each->SetActive(!hasVideo && each == _notEnoughMoney);
    for (Button* button : _buyUpgradeButtons) button->SetInteractable(!hasVideo);
    _watchRewardButton->SetInteractable(hasVideo);
    ShowSectionWithAds(true);
    OnPointerUp();
}

void GameMarketFieldView::ShowSectionWithAds(bool withAds) {
    _sectionWithAds->SetActive(withAds);
    _sectionWithoutAds->SetActive(!withAds);
}

// The type and id are stored first, because they are read at each purchase and not bound into the
// handlers. Both modes pass false for byReward; only the watch button passes true.
void GameMarketFieldView::SetUpButtons(GameMarketClickType type, uint32_t id) {
    _type = type;
    _id = id;
    if (_targetButtonClickType == ButtonClickType::ON_CLICK) return SetUpButtons([this] { OnBuyClickAction(false); });
    for (const Button* button : _buyUpgradeButtons) {
        auto* trigger = button->Object()->GetOrAddComponent<PointerTrigger>();
        trigger->OnDown.Connect(this, &GameMarketFieldView::OnPointerDown);
        trigger->OnUp.Connect(this, &GameMarketFieldView::OnPointerUp);
    }
}

void GameMarketFieldView::SetUpButtons(const std::function<void()>& callback) {
    for (Button* button : _buyUpgradeButtons) button->OnClick.Connect(this, callback);
}

// Each layout has its own effect container, and the first one visible in the hierarchy takes the
// effect. With no effect loaded or no visible container the purchase is raised all the same.
void GameMarketFieldView::OnBuyClickAction(bool byReward) {
    // The effect removes itself.
    const auto shown =
        std::ranges::find_if(_vfxContainers, [](const SceneObject* each) { return each->IsActiveInHierarchy(); });
    if (_buyVFX && shown != _vfxContainers.end()) Assets::Create(_buyVFX, *shown);
    OnBuyUpgrade(_type, _id, byReward);
}

void GameMarketFieldView::OnPointerDown() {
    // The press comes from a separate PointerTrigger and not from the button's own click, so
    // whether the buttons are interactable is checked here.
    if (!std::ranges::all_of(_buyUpgradeButtons, [](const Button* button) { return button->IsInteractable(); })) return;
    // An earlier hold is stopped before its handle is overwritten, or two could buy side by side.
    _hold.Stop();
    _hold = StartRoutine(Hold());
    // After the hold has begun, so that a purchase which empties the purse ends it.
    OnBuyClickAction(false);
}

// Has no end of its own and runs until _hold is stopped. The purchase at the press itself is made
// by OnPointerDown, so the first one here comes after START_PRESS_TIME.
Routine GameMarketFieldView::Hold() {
    Timer untilNext(START_PRESS_TIME);
    for (float held = 0;; held += Time::Delta()) {
        co_await NextFrame();
        // The bar stays hidden for the first 0.2 seconds, so a short tap does not make it flash.
        _pressProgressSection->SetActive(held > 0.2f);
        untilNext.Tick(Time::Delta());
        if (untilNext.IsCompleted()) {
            // Each wait is 0.4 times the last, but no shorter than MIN_PRESS_TIME: 0.6 s, then
            // 0.24 s, then 0.1 s because 0.096 is below the floor, and 0.1 s from there on.
            untilNext.Reset(std::max(untilNext.DesiredTime() * 0.4f, MIN_PRESS_TIME));
            OnBuyClickAction(false);
        }
        _pressProgressImage->SetFillAmount(untilNext.Progress());
    }
}

// Serves as the common end of a hold: for a release, a shown ad, a disabled row and a state that
// forbids buying. It therefore also runs when no hold is in progress.
void GameMarketFieldView::OnPointerUp() {
    _hold.Stop();
    _pressProgressSection->SetActive(false);
}

void GameMarketFieldView::ApplyRequestResult(const RemoteDataValue& dataValue) {
    // A skill row takes part only if AllowUpgradeByReward was called, so that call and
    // SetUpButtons, which sets _type, must come before the remote answer. For an excluded row the
    // remote value is not even read.
    const bool isExcluded = _type == GameMarketClickType::SKILL && !_allowedUpgradeByReward;
    _canUpgradeByReward = !isExcluded && dataValue.Results.at("FreeUpgradesForReward").BooleanValue();
    if (_canUpgradeByReward) {
        _watchRewardButton->OnClick.Connect(this, &GameMarketFieldView::OnWatchClickAction);
    } else {
        _watchRewardButton->Object()->SetActive(false);
    }
}

void GameMarketFieldView::OnWatchClickAction() {
    // The view may be gone by the time the reward is granted, so the callback holds a Ref and
    // tests it before buying.
    Ads::ShowReward("reward_free_upgrade", [self = Ref<GameMarketFieldView>(this)] {
        if (self) self->OnBuyClickAction(true);
    });
}
