// A reward button with a skip button that appears after a while. A window calls SetCallback, SetPlacement, Show and
// Begin; it pays the plain reward on SKIP or FAIL, and the reward times Power on NEED_REWARD.
#pragma once

#include <string>

#include "core/time/Timer.h"
#include "engine/scene/Component.h"

class RewardButton;
class SkipButton;

enum class EnumRewardResult { SKIP, FAIL, NEED_REWARD };
using RewardResult = std::function<void(EnumRewardResult)>;

class BaseRewardSection : public Component {
public:
    void SetCallback(RewardResult callback) { _resultCallback = std::move(callback); }
    void SetPlacement(std::string placement);
    void Show() { Object()->SetActive(true); }
    void Hide() { Object()->SetActive(false); }
    void Begin();

    // Shown, or hidden to leave only the skip button.
    void ShowRewardButton(bool shown);
    void ShowSkipButtonImmediately();
    Routine ShowSkipButtonAfterTimeRoutine();

    virtual RewardButton* GetRewardButton() const = 0;
    virtual int Power() const = 0;

protected:
    void Describe(Fields& fields) override;

private:
    enum class WorkState { NONE, WORKING };

    void Awake() override;
    void Update() override;
    void Answer(EnumRewardResult result);

    float _delayForShowingSkipButton = 3;
    Ref<SkipButton> _skipButton;

    WorkState _currentWorkState = WorkState::NONE;
    Timer _timer;
    RewardResult _resultCallback;
};
