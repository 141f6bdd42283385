// The easing functions: how a tween spreads its change over its time.
#pragma once

#include "engine/resources/EnumNames.h"

// clang-format off
enum class Ease {
    Unset,  // none chosen: tweens then use OutQuad
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on
ENUM_NAMES(Ease, "Unset", "Linear", "InSine", "OutSine", "InOutSine", "InQuad", "OutQuad", "InOutQuad", "InCubic",
           "OutCubic", "InOutCubic", "InQuart", "OutQuart", "InOutQuart", "InQuint", "OutQuint", "InOutQuint", "InExpo",
           "OutExpo", "InOutExpo", "InCirc", "OutCirc", "InOutCirc", "InElastic", "OutElastic", "InOutElastic",
           "InBack", "OutBack", "InOutBack", "InBounce", "OutBounce", "InOutBounce");

// 0 up to t = 0 and 1 from t = 1. In between, Elastic and Back overshoot.
float Eased(Ease ease, float t);
