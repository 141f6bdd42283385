/*
 * Ties five buttons to static functions that each open one window, preparing arguments where the
 * window takes some. OnInit passes every button through Launch, which closes this window and then
 * calls the chosen function. Those functions use no member of the window, so they can run after
 * the close, or be called without an instance.
 */
#include "ui/launcher/TestPlayWindow.h"

#include "core/G.h"
#include "core/rewards/DailyReward.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Random.h"
#include "foundation/config/Configs.h"
#include "progression/city/ChestsGenerator.h"
#include "ui/chests/ChestsWindow.h"
#include "ui/daily/DailyWindow.h"
#include "ui/framework/UI.h"
#include "ui/level/LevelEndWindows.h"
#include "ui/offline/OfflineWindow.h"

void TestPlayWindow::Describe(Fields& fields) {
    fields("loseButton", _loseButton)("winButton", _winButton)("chestWindow", _chestWindow);
    fields("offline", _offline)("daily", _daily);
}

void TestPlayWindow::OnInit() {
    Launch(_loseButton, &ShowLose);
    Launch(_winButton, &ShowWin);
    Launch(_chestWindow, &ShowChest);
    Launch(_offline, &ShowOffline);
    Launch(_daily, &ShowDaily);
}

void TestPlayWindow::Launch(Button* button, void (*show)()) {
    // The lambda keeps its own copy of the function pointer, since Launch has returned long before
    // a press.
    button->OnClick.Connect(this, [this, show] {
        Close();
        show();
    });
}

void TestPlayWindow::ShowLose() {
    UI::ShowWindow<LoseWindow>();
}

void TestPlayWindow::ShowWin() {
    UI::ShowWindow<WinWindow>();
}

void TestPlayWindow::ShowChest() {
    // The tickets go into the player's save before the window opens, so a press changes the real
    // inventory.
    Save::Inventory().SetConsumableItem(EnumConsumable::TICKET, 3);
    UI::ShowWindow<ChestsWindow>(ChestsGenerator());
}

void TestPlayWindow::ShowOffline() {
    // Each press draws a new number, so the window can be seen with small and large values.
    UI::ShowWindow<OfflineWindow>(Random::Range(0, 300));
}

void TestPlayWindow::ShowDaily() {
    // A fresh ladder of its own, which the window keeps.
    UI::ShowWindow<DailyWindow>(std::shared_ptr<DailyReward>(
        DailyReward::Create(G::GetConfigs().Get<ConfDailyReward>("@time_rewards/daily_reward"))));
}
