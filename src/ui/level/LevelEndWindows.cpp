/*
 * Runs the two popups that end a level around a reward section, which reports skip, fail or a due
 * reward to the callback set in OnInit. Both windows ask for an interstitial, then show the
 * section and begin it, and a fail begins it again. A win then saves the earned coins, waits for
 * the coin display and builds a level. A loss hands straight over to the session, which restarts
 * or skips the level.
 */
#include "ui/level/LevelEndWindows.h"

#include "core/G.h"
#include "core/Session.h"
#include "engine/canvas/Label.h"
#include "services/ads/Ads.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"

void WinWindow::Describe(Fields& fields) {
    fields("coinsCountText", _coinsCountText)("rewardButtons", _rewardButtons);
}

void WinWindow::OnInit() {
    _rewardButtons->SetPlacement("reward_win");
    _rewardButtons->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
}

void WinWindow::OnShowed() {
    // The last closing left this set. Without the reset, a window shown again would ignore its
    // answers in StartClosing and never reach BuildLevel.
    _isClosing = false;
    Ads::ShowInterstitial("win");
    UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    SyncCoinsCountText();
    _rewardButtons->Show();
    _rewardButtons->Begin();
}

void WinWindow::SyncCoinsCountText() {
    _coinsCountText->SetText(fmt::format("+{}", G::GetSession()->EarnedCoins()));
}

void WinWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::SKIP: return StartClosing();
        case EnumRewardResult::FAIL: return _rewardButtons->Begin();
        case EnumRewardResult::NEED_REWARD:
            // The multiplication comes before StartClosing, which reads the earned coins to bank
            // them. The label is refreshed in between so that it shows the new sum.
            G::GetSession()->MultiplyEarnedCoins(_rewardButtons->Power());
            SyncCoinsCountText();
            return StartClosing();
    }
    // Each case above returns, so only a value that has no case gets here.
    throw std::out_of_range("result");
}

void WinWindow::StartClosing() {
    // A second answer must not bank the coins again.
    if (std::exchange(_isClosing, true)) return;
    // Read before the save, so that the routine gets the amount as it was, whatever the session
    // holds afterwards.
    const int banked = G::GetSession()->EarnedCoins();
    G::GetSession()->SaveEarnedCoins();
    StartRoutine(Closing(banked));
}

Routine WinWindow::Closing(int banked) {
    _rewardButtons->Hide();
    CoinsCounterWindow* counter = UI::ShowWindow<CoinsCounterWindow>();
    counter->SyncCoinsCounter(true);
    // The level is built only when the coins have finished. With 0 banked there is nothing to
    // show, and BuildLevel follows at once.
    if (banked > 0) co_await counter->ShowScreenCoins();
    G::GetSession()->BuildLevel();
}

void LoseWindow::OnInit() {
    _rewardButtonsSection->SetPlacement("reward_skip_level");
    _rewardButtonsSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
}

void LoseWindow::OnShowed() {
    Ads::ShowInterstitial("lose");
    _rewardButtonsSection->Show();
    _rewardButtonsSection->Begin();
}

void LoseWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::FAIL: return _rewardButtonsSection->Begin();
        case EnumRewardResult::SKIP: return G::GetSession()->Restart();
        case EnumRewardResult::NEED_REWARD: return G::GetSession()->SkipLevel();
    }
    throw std::out_of_range("result");
}
