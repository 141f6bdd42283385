// Shows and hides the cross-promotion rectangle.
#pragma once

#include "engine/scene/Component.h"
#include "sdk/Sdks.h"
#include "sdk/ads/CrossPromo.h"

// Passes rectangles, given as percentages, straight to the shared cross-promotion SDK and keeps no
// state of its own. Start initializes that SDK before the show and hide calls are of use.
class CrossPromoController : public Component {
public:
    static constexpr char Version[] = "2.0.0";

    void ShowCrossPromo(float xPercent, float yPercent, float wPercent, float hPercent) {
        Sdks::CrossPromo().Show({xPercent, yPercent, wPercent, hPercent});
    }
    // The order is x, y, width, height: a quarter wide and 30 percent high, placed at 5 and 30
    // percent.
    void ShowExampleCrossPromo() { ShowCrossPromo(5, 30, 25, 30); }
    void HideCrossPromo() { Sdks::CrossPromo().Hide(); }

private:
    void Start() override { Sdks::CrossPromo().Initialize(); }
};
