// The two offers at the right edge of the battle. They keep no time of their own: their models drive them.
#pragma once

#include "engine/canvas/Sprite.h"
#include "ui/framework/Window.h"

class Button;
class Image;
class Label;
class TutorialAttentionButton;
class UiEffectPulse;

// Coins or faster fire, for a video.
class RewardBonusWindow : public ParameterlessWindow {
public:
    // The callback runs at the first tap.
    void ShowMoney(float money, std::function<void()> callback);
    // This one stays up after the tap, for the boost's countdown.
    void ShowBuff(std::string_view iconPath, float multiplier, std::function<void()> callback);
    void SetFillAmount(float share);
    void ShowTimer();
    void SetTimer(float seconds);
    void HideDesign();

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void WriteAmounts();
    void ShowOffer(SceneObject* design, std::function<void()> callback);
    void ChangePretty(bool isOn);

    Ref<Button> _button;
    Ref<SceneObject> _timerBlock;
    Ref<Label> _timerText;
    Ref<Image> _fillImage;
    Ref<SceneObject> _buffDesign;
    Ref<SceneObject> _moneyDesign;
    Ref<Image> _buffIcon;
    Ref<Label> _buffText;
    Ref<Label> _moneyText;
    Ref<SceneObject> _adsMarker;
    Ref<SceneObject> _glow;
    Ref<UiEffectPulse> _pulse;
    float _money = 0;
    float _multiplier = 1;
};

class RewardAirStrikeWindow : public ParameterlessWindow {
public:
    enum class EnumAirStrikeView { ADS, FREE };

    void ShowDesign(EnumAirStrikeView view, std::function<void()> callback);
    void HideDesign() { _view->SetActive(false); }
    // No offer is ever shown again.
    void StopWork();
    bool WindowIsEnable() const { return _canWork && _view->IsActiveInHierarchy(); }
    int ZOrder() const override { return -5; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override { HideDesign(); }

    Ref<SceneObject> _view;
    Ref<Button> _button;
    Ref<Image> _adsImage;
    Sprite _adsSprite;
    Sprite _freeSprite;
    Ref<TutorialAttentionButton> _tutorial;
    bool _canWork = true;
};
