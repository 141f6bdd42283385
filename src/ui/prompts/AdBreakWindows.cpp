/*
 * Runs two ad breaks. The first stays until its button hides it; the second works out a gift when
 * shown, waits, pays it, refreshes the coin counter and hides itself.
 */
#include "ui/prompts/AdBreakWindows.h"

#include "core/G.h"
#include "core/Player.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "foundation/extensions/FloatExtension.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"

void AdBreakWindowVariant1::Describe(Fields& fields) {
    fields("hideButton", _hideButton);
}

void AdBreakWindowVariant1::OnInit() {
    _hideButton->OnClick.Connect(this, &AdBreakWindowVariant1::Hide);
}

void AdBreakWindowVariant2::Describe(Fields& fields) {
    fields("rewardText", _rewardText)("awaitTime", _awaitTime);
}

void AdBreakWindowVariant2::OnShowed() {
    // At 100 damage per second and a draw of 3, 100 * 60 * 3 / 5 gives 3600 coins.
    const int gift = RoundToInt(G::GetPlayer().GetDamagePerSecond() * 60 * static_cast<float>(Random::Range(2, 4)) / 5);
    _rewardText->SetText(FloatExtension::Format(static_cast<float>(gift)));
    // The same rounded number is shown and later paid.
    StartRoutine(Grant(gift));
}

Routine AdBreakWindowVariant2::Grant(int gift) {
    co_await Seconds(_awaitTime);
    G::GetPlayer().AddEarnedCoins(gift);
    UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    Hide();
}
