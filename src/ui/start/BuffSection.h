// The buffs of the start screen: a button for each, which buys its next level with coins or for a video.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "foundation/records/conf/ConfLevels.h"

class Button;
class Buff;
class CanvasParticles;
class Image;
class Label;
class Shine;
class UIPulsing;

class BuffPresenter : public Component {
public:
    enum class EnumBuffBuying { COINS, ADS, ALL };

    const Buff* GetBuff() const { return _buff; }
    std::function<void()> BuyCallback;
    EnumBuffBuying BuyingMode() const { return _buyingMode; }

    void TryBuy();
    bool CanBuyForCoins() const { return _buyingMode != EnumBuffBuying::ADS; }
    bool CanBuyForAds() const { return _buyingMode != EnumBuffBuying::COINS; }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnEnable() override;
    void Start() override;
    void Update() override { UpdateView(); }

    Routine Buy();
    void BuyBuffLevel(bool paid);
    void ShowRewardedVideo();
    void WasteMoney(uint32_t value);
    void PlayBuyVFX();
    uint32_t NextPrice() const;
    void UpdateView();
    void MaxView(const std::string& message);
    void DefaultView();
    void AdsView(const std::string& message);
    void NotEnoughView();
    // What every view but the last shows.
    void NextLevelView(bool ads, bool playShine);
    void SetDefaultAnimation();
    void SetSpecialAnimation();

    EnumBuffType _buffType{};
    Ref<Image> _icon;
    Ref<Image> _buffIcon;
    Ref<Label> _title;
    Ref<Label> _level;
    Ref<Label> _price;
    Ref<Label> _message;
    Color _adsBackground;
    Sprite _adsIcon;
    Color _defaultBackground;
    Sprite _defaultIcon;
    Template<CanvasParticles> _buyVFXPrefab;
    EnumBuffBuying _buyingMode = EnumBuffBuying::COINS;

    const Buff* _buff = nullptr;
    Ref<Button> _button;
    Ref<Image> _background;
    Ref<Shine> _shine;
    Ref<UIPulsing> _pulsing;
    Ref<CanvasParticles> _buyVFX;
    RoutineHandle _buyRoutine;
};

class BuffSection : public Component {
public:
    // Shows the buttons only in a build that offers buffs.
    void Init();

private:
    void Describe(Fields& fields) override { fields("content", _content)("caption", _caption); }

    std::vector<Ref<BuffPresenter>> _content;
    // Its heading, which goes with the buttons.
    Ref<SceneObject> _caption;
};

ENUM_NAMES(BuffPresenter::EnumBuffBuying, "COINS", "ADS", "ALL");
