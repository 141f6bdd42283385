// One button of the bonus bar. Its bonus decides every state; it only reports taps and videos.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;
class RewardButton;
class Shine;
class TutorialAttentionButton;

class BonusButton : public Component {
public:
    Event<> OnClicked;
    // True when the video that cuts the cooldown was watched.
    Event<bool> OnRewardButtonResult;

    // "1:02", rounded up to the second.
    static std::string TimeText(float seconds);

    void Init(std::string_view iconPath);
    // Whether the bonus is unlocked.
    void SetActive(bool state);
    void SetInteractable(bool state);
    void ShowActionTimer(bool state);
    void ShowCooldownTimer(bool state);
    void SetActionTimerText(float seconds);
    void SetCooldownTimerText(float seconds);
    void SetRewardProfitText(float seconds);
    void EnableRewardButton();
    void DisableRewardButton();
    void ShowTutorial();
    void HideTutorial();
    void Hide() { Object()->SetActive(false); }

private:
    void Describe(Fields& fields) override;

    Ref<Button> _button;
    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<SceneObject> _lock;
    Ref<SceneObject> _disabled;
    Ref<Label> _cooldownTimer;
    Ref<Label> _actionTimer;
    Color _activeBackground;
    Color _disableBackground;
    Ref<RewardButton> _rewardButton;
    Ref<Label> _rewardProfitText;
    Ref<TutorialAttentionButton> _tutorial;
    Ref<Shine> _shiny;
};
