// The visible part of every row that sells a next level: in the market, the bank, the lab and the merge screens.
#pragma once

#include "engine/scene/Component.h"
#include "progression/market/GameMarket.h"
#include "services/remote/IRemoteListener.h"

class Button;
class Image;
class Label;

enum class ButtonClickType {
    ON_CLICK,
    ON_DOWN,  // buys at the press, and goes on buying while held
};
ENUM_NAMES(ButtonClickType, "ON_CLICK", "ON_DOWN");

class GameMarketFieldView : public Component, public IRemoteListener {
public:
    static constexpr float START_PRESS_TIME = 0.6f;
    static constexpr float MIN_PRESS_TIME = 0.1f;

    Event<GameMarketClickType, uint32_t, bool> OnBuyUpgrade;

    void SetUpgradeIcon(std::string_view path);
    void SetUpgradeText(std::string text, bool localize);
    void SetUpgradeDescription(std::string text, bool localize);
    void SetUpgradeInfo(std::string text);
    void SetLevelValue(uint32_t level);
    void SetUpgradeCost(const std::string& text);
    void SetUpgradeCostIcon(std::string_view path);
    void SetUpgradeEffectPath(std::string_view path);
    void SetRequestLevel(uint32_t level);
    void SetDisabledMessage(std::string text);

    void SetUpgradeFieldIsActive() { SetState(nullptr, true, 1); }
    void SetNotAvailable() { SetState(nullptr, false, DIMMED); }
    void SetDisabled() { SetState(_disabled, false, DIMMED); }
    void SetNotEnoughLevel() { SetState(_notEnoughLevel, false); }
    void SetNotEnoughMoney();
    void SetAffordable(bool isAffordable) { isAffordable ? SetUpgradeFieldIsActive() : SetNotEnoughMoney(); }
    void ShowSectionWithAds(bool withAds);

    // The buy buttons raise OnBuyUpgrade with these values.
    void SetUpButtons(GameMarketClickType type, uint32_t id);
    // The buy buttons do nothing but this.
    void SetUpButtons(const std::function<void()>& callback);
    void AllowUpgradeByReward() { _allowedUpgradeByReward = true; }

    std::vector<std::string> RemoteKeys() const override { return {"FreeUpgradesForReward"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    static constexpr float DIMMED = 0.4f;

    void Describe(Fields& fields) override;
    void Start() override { ListenRemoteData(); }
    void OnEnable() override;
    void OnDisable() override;

    void SetState(const SceneObject* overlay, bool canBuy, std::optional<float> alpha = {});
    void OnBuyClickAction(bool byReward);
    void OnWatchClickAction();
    void OnPointerDown();
    void OnPointerUp();
    Routine Hold();

    Ref<Image> _upgradeIcon;
    std::vector<Ref<Image>> _upgradeCostIcons;
    Ref<SceneObject> _pressProgressSection;
    Ref<Image> _pressProgressImage;
    Ref<Label> _upgradeName, _upgradeDescription, _upgradeLevel, _upgradeTextInfo;
    std::vector<Ref<Label>> _upgradeCosts;
    Ref<Label> _upgradeRequestLevel, _disabledMessage;
    ButtonClickType _targetButtonClickType = ButtonClickType::ON_CLICK;
    // One in each layout, inside its buy button and under the price, so that a held button stays readable.
    std::vector<Ref<SceneObject>> _vfxContainers;
    Ref<SceneObject> _notEnoughMoney, _notEnoughLevel, _disabled;
    std::vector<Ref<Button>> _buyUpgradeButtons;
    Ref<Button> _watchRewardButton;
    Ref<SceneObject> _sectionWithAds, _sectionWithoutAds;

    Ref<SceneObject> _buyVFX;
    GameMarketClickType _type = GameMarketClickType::UPGRADE;
    uint32_t _id = 0;
    RoutineHandle _hold;
    bool _canUpgradeByReward = false;
    bool _allowedUpgradeByReward = false;
};
