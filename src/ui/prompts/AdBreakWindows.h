// The windows that AdsTimer shows. An interstitial follows when either ad break hides.
#pragma once

#include "ui/framework/Window.h"

class Button;
class Label;

// Waits for the player.
class AdBreakWindowVariant1 : public ParameterlessWindow {
public:
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnInit() override;

    Ref<Button> _hideButton;
};

// Pays a small gift and leaves by itself.
class AdBreakWindowVariant2 : public ParameterlessWindow {
public:
    int ZOrder() const override { return -10; }

private:
    void Describe(Fields& fields) override;
    void OnShowed() override;
    Routine Grant(int gift);

    Ref<Label> _rewardText;
    float _awaitTime = 2;
};

// The frame that is kept for a cross-promotion.
class CrossPromoPreview : public ParameterlessWindow {};
