// The way into the challenges: the button that opens one, and the count of the tickets that pay for it.
#pragma once

#include "ui/framework/Window.h"

class Button;
class FeedbackPlayer;
class Label;
class ProgressSectionCaptioned;
class RewardButton;
class Shine;
class TicketGenerator;
class TutorialAttentionButton;
struct ConfChallenge;

// One more ticket for a video, while there is room for it.
class TicketRewardView : public Component {
public:
    void Init(TicketGenerator* generator);

private:
    void Describe(Fields& fields) override;
    void Update() override;
    static void OnRewardResult(bool result);

    Ref<RewardButton> _button;
    Ref<TicketGenerator> _generator;
};

class TicketsCounterWindow : public ParameterWindow<TicketGenerator*> {
public:
    // After a change that the generator did not make.
    void Sync();
    SceneObject* LootFlyTarget() const;

    int ZOrder() const override { return -4; }
    void ShowAgain() override;

private:
    void Describe(Fields& fields) override;
    void OnShow(TicketGenerator* generator) override;
    void Update() override;
    void OnChangeTicketsCount(int count);
    void UpdateText(int count);

    Ref<Label> _timer;
    Ref<Label> _amount;
    Ref<FeedbackPlayer> _valueChangeFeedbacks;
    Ref<SceneObject> _timerContainer;
    Ref<TicketRewardView> _ticketRewardView;
    Ref<TicketGenerator> _generator;
    int _lastCount = -1;
};

// Hidden at first, then it counts the coins that are missing, and at last it opens the challenge.
class TicketButtonWindow : public ParameterlessWindow {
public:
    static constexpr float PROGRESS_FOR_SHOWING_BUTTON = 0.03f;

    bool HasChallenge() const { return _activeChallenge != nullptr; }
    void SyncChallengeData();
    // The level allows the button while no run is going on.
    void SetActive(bool isAllowed);

    int ZOrder() const override { return -1; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    static void ShowAcceptWindow();
    void TryUpdateButtonState();
    void HideButton();
    void ShowCounter();
    void SetButtonInteractState(bool isInteractable);
    void SetHintShown(bool isShown);

    Ref<Button> _button;
    Ref<ProgressSectionCaptioned> _progressSection;
    Ref<SceneObject> _attentionMark;
    Ref<Shine> _shiny;
    Ref<TutorialAttentionButton> _tutorial;
    Ref<TicketsCounterWindow> _counterWindow;
    const ConfChallenge* _activeChallenge = nullptr;
    bool _isActiveState = false;
    bool _isHintShown = false;
};
