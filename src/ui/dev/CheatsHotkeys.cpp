/*
 * Polls the keys and the pointer each frame. A long hold or U toggles the windows: an empty
 * visible stack means restore, anything else means hide. D sends the farm target one hit as strong
 * as its current health.
 */
#include "ui/dev/CheatsHotkeys.h"

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/canvas/input/Input.h"
#include "ui/framework/UI.h"

void CheatsHotkeys::Awake() {
    if constexpr (!GAME_IS_DEV) DestroyComponent();
}

void CheatsHotkeys::Update() {
    if constexpr (!GAME_IS_DEV) return;
    if (Input::IsPointerHeld())
        _timer.Tick(Time::Delta());
    else
        _timer.Reset();
    if (_timer.IsCompleted() || Input::WasKeyPressed(Key{'u'})) {
        // Without this, a pointer held on would toggle the windows every frame after the first two
        // seconds.
        _timer.Reset();
        ChangeWindowsState();
    }
    if (Input::WasKeyPressed(Key{'d'})) BossKill();
}

void CheatsHotkeys::ChangeWindowsState() {
    if (UI::GetVisibleStack().empty()) return _windows.Restore();
    // Drops an earlier list, so that Restore brings back only what this press hides.
    _windows.Forget();
    _windows.HideAll();
}

void CheatsHotkeys::BossKill() {
    Level* level = G::GetLevel();
    MainFarmPoint* target = level ? level->MainFarm().Get() : nullptr;
    if (!target || !target->CanGetDamage()) return;
    SendFarmInfo hit;
    hit.Dealer = level->Object();
    hit.LocalPosition = target->Object()->InverseTransformPoint(level->Object()->Position());
    hit.Type = FarmType::CRIT;
    hit.FeedbackIntensity = 2;
    hit.Strength = target->CurrentHp();
    target->TakeFarmInfo(hit);
}
