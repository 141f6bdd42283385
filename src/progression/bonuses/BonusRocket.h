// The money bonus's rocket: it dives at the target and delivers one big hit.
#pragma once

#include "battle/target/MainFarmPoint.h"

// The look of the number that a bonus's hit raises.
inline TextData BonusHitText(Color color) {
    return {.Height = 200, .Z = 3, .Color = color, .FontSize = 69, .LifeTime = 1.2f};
}

class BonusRocket : public Component {
public:
    void Init(MainFarmPoint* target, SendFarmInfo info) { StartRoutine(Dive(target, std::move(info))); }

private:
    void Describe(Fields& fields) override { fields("textColor", _textColor)("impactVfx", _impactVfx); }
    Routine Dive(Ref<MainFarmPoint> target, SendFarmInfo hit);

    Color _textColor;
    Template<> _impactVfx;
};
