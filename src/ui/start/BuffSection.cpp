/*
 * Sells the next level of a buff from a button that redraws itself every frame. A tap goes through
 * TryBuy to the Buy routine, which takes coins at once or starts a rewarded video; both ways meet
 * in BuyBuffLevel, which raises the saved level, reports it and plays the effect. UpdateView reads
 * the coins and the level afresh and picks one of four looks, so nothing has to tell the button
 * that its state has changed.
 */
#include "ui/start/BuffSection.h"

#include "core/save/Save.h"
#include "core/settings/BuffSettings.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Settings.h"
#include "core/state/Buffs.h"
#include "core/state/Inventory.h"
#include "engine/canvas/CanvasParticles.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/controls/Button.h"
#include "engine/text/Localization.h"
#include "foundation/pool/Assets.h"
#include "services/ads/Ads.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/widgets/attention/UiEffects.h"

namespace {
// Real seconds for which Buy stays running after an attempt, bought or not; TryBuy drops the taps
// that fall within them.
constexpr double BUY_COOLDOWN = 0.1;
}

void BuffPresenter::Describe(Fields& fields) {
    fields("buffType", _buffType)("icon", _icon)("buffIcon", _buffIcon)("title", _title)("level", _level);
    fields("price", _price)("message", _message)("adsBackground", _adsBackground)("adsIcon", _adsIcon);
    fields("defaultBackground", _defaultBackground)("defaultIcon", _defaultIcon)("buyVFX", _buyVFXPrefab);
    fields("buyingMode", _buyingMode);
}

void BuffPresenter::Awake() {
    _button = GetComponent<Button>();
    _background = GetComponent<Image>();
    _shine = GetComponent<Shine>();
    _pulsing = GetComponent<UIPulsing>();
    _button->OnClick.Connect(this, &BuffPresenter::TryBuy);
}

void BuffPresenter::OnEnable() {
    // The purchase and the views read the price and level from this buff, so a type with no
    // settings is stopped here.
    _buff = GameSettings::Buffs().TryGet(_buffType);
    if (!_buff) throw std::runtime_error(fmt::format("Cant get buff by type {}", EnumName(_buffType)));
}

void BuffPresenter::Start() {
    _title->SetTerm(_buff->Title());
    UpdateView();
}

void BuffPresenter::TryBuy() {
    if (!_buyRoutine.IsRunning()) _buyRoutine = StartRoutine(Buy());
}

// Price of the level after the current one: at level 3, that of level 4. Ask CanUpgrade first,
// since the last level has no next one.
uint32_t BuffPresenter::NextPrice() const {
    return _buff->GetLevelInfo(_buff->GetCurrentLevel() + 1).price;
}

Routine BuffPresenter::Buy() {
    if (_buff->CanUpgrade()) {
        // Coins go first: in mode ALL a video is played only when the coins fall short. When
        // neither way is open, the tap costs nothing but the cooldown.
        if (CanBuyForCoins() && Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN) >= NextPrice())
            BuyBuffLevel(true);
        else if (CanBuyForAds() && Ads::HasRewardVideo())
            ShowRewardedVideo();
    }
    co_await RealSeconds(BUY_COOLDOWN);
}

void BuffPresenter::ShowRewardedVideo() {
    // The answer may come when the button is already gone; the Ref can tell, where a bare this
    // would dangle.
    Ads::ShowReward("buff", [self = Ref<BuffPresenter>(this)] {
        if (self) self->BuyBuffLevel(false);
    });
}

void BuffPresenter::BuyBuffLevel(bool paid) {
    // A video can come back after the last level has been bought otherwise.
    if (!_buff->CanUpgrade()) return;
    if (BuyCallback) BuyCallback();
    // Taken before UpgradeLevel, after which NextPrice would already speak of the level beyond the
    // one being bought.
    const uint32_t price = NextPrice();
    if (paid) WasteMoney(price);
    Save::Buffs().UpgradeLevel(_buff->Type());
    ProductStatistics::ResourcesEvent(EnumProductResourcesFlow::SINK, "gold", static_cast<float>(price), "buff",
                                      std::string(EnumName(_buff->Type())));
    UpdateView();
    PlayBuyVFX();
}

void BuffPresenter::WasteMoney(uint32_t value) {
    Save::Inventory().RemoveConsumableItem(EnumConsumable::COIN, value);
    UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
}

void BuffPresenter::PlayBuyVFX() {
    if (!_buyVFX) _buyVFX = Assets::Create(_buyVFXPrefab, Object());
    _buyVFX->Play();
}

void BuffPresenter::UpdateView() {
    if (!_buff) return;
    if (!_buff->CanUpgrade()) return MaxView(Localization::Translate("Max"));
    const uint64_t coins = Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN);
    // With 30 coins, a price of 50 and mode ALL, this is a free level if a video is ready and a
    // red price if not. Mode ADS comes in here however many coins there are.
    if (coins < NextPrice() || !CanBuyForCoins()) {
        if (CanBuyForAds() && Ads::HasRewardVideo()) return AdsView(Localization::Translate("Free"));
        return NotEnoughView();
    }
    DefaultView();
}

void BuffPresenter::MaxView(const std::string& message) {
    _background->SetColor(_defaultBackground);
    _buffIcon->SetSprite(_buff->Icon());
    // The level reached, where the other views give the one on sale.
    _level->SetParameter("LEVEL_NUM", _buff->GetCurrentLevel());
    _message->SetText(message);
    _message->Object()->SetActive(true);
    _shine->Stop();
    SetDefaultAnimation();
    _price->Object()->SetActive(false);
    _icon->Object()->SetActive(false);
    _button->SetInteractable(false);
}

void BuffPresenter::NextLevelView(bool ads, bool playShine) {
    _background->SetColor(ads ? _adsBackground : _defaultBackground);
    _icon->SetSprite(ads ? _adsIcon : _defaultIcon);
    _buffIcon->SetSprite(_buff->Icon());
    _level->SetParameter("LEVEL_NUM", _buff->GetCurrentLevel() + 1);
    _message->Object()->SetActive(false);
    // UpdateView comes here every frame, so a shine under way is left to go on instead of being
    // started anew.
    if (!playShine)
        _shine->Stop();
    else if (!_shine->IsPlaying())
        _shine->Play();
    _price->Object()->SetActive(true);
    _icon->Object()->SetActive(true);
    _button->SetInteractable(true);
}

void BuffPresenter::DefaultView() {
    NextLevelView(false, true);
    _price->SetText(std::to_string(NextPrice()));
    // Clears the red that NotEnoughView may have left.
    _price->SetColor(Color{});
    SetSpecialAnimation();
}

void BuffPresenter::AdsView(const std::string& message) {
    NextLevelView(true, false);
    _price->SetText(message);
    _price->SetColor(Color{});
    SetSpecialAnimation();
}

void BuffPresenter::NotEnoughView() {
    NextLevelView(false, false);
    _price->SetText(std::to_string(NextPrice()));
    _price->SetColor(Color::Named("red").value());
    SetDefaultAnimation();
}

void BuffPresenter::SetDefaultAnimation() {
    _pulsing->Stop();
}

void BuffPresenter::SetSpecialAnimation() {
    _pulsing->Play();
}

void BuffSection::Init() {
    _content.clear();
    // Inactive ones are included, as an earlier Init may have switched them off.
    for (BuffPresenter* presenter : GetComponentsInChildren<BuffPresenter>(Inactive::Include)) {
        _content.emplace_back(presenter);
        presenter->Object()->SetActive(Settings::BUFF_SECTION_ENABLE());
    }
    if (_caption) _caption->SetActive(Settings::BUFF_SECTION_ENABLE());
}
