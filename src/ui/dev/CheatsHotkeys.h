// Developer keys: U, or holding the pointer for two seconds, hides the windows and brings them back; D kills the boss.
// Outside a development build the component removes itself as it is created, so no player can reach them.
#pragma once

#include "core/time/Timer.h"
#include "engine/scene/Component.h"
#include "ui/framework/HiddenWindows.h"

class CheatsHotkeys : public Component {
public:
    static constexpr float HOLD_TIME = 2;

    void ChangeWindowsState();
    static void BossKill();

private:
    void Awake() override;
    void Update() override;

    HiddenWindows _windows;
    Timer _timer{HOLD_TIME};
};
