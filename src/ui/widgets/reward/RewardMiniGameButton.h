// A reward button whose multiplier is the one that a swinging arrow points at when it is clicked.
#pragma once

#include "ui/widgets/reward/HitGame.h"
#include "ui/widgets/reward/RewardButton.h"

class RewardMiniGameButton : public RewardButton {
public:
    int Power() const { return _miniGame->Power(); }

private:
    void Describe(Fields& fields) override {
        RewardButton::Describe(fields);
        fields("miniGame", _miniGame);
    }

    void Init() override { _miniGame->Hide(); }

    void OnRewardLoaded() override {
        _miniGame->Show();
        _miniGame->Play();
    }

    void OnClickHandler() override { _miniGame->Stop(); }

    Ref<HitGame> _miniGame;
};
