/*
 * Plays a dialogue line by line and closes its window at the end. BeginDialog reports the start
 * and hands a block to the Flowchart on the same object; Say steps through the lines on taps and
 * sends OnDialogueEnd, which OnMessage turns into the virtual call that reports the end and
 * closes.
 */
#include "ui/tutorial/TutorialBaseWindow.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/log/Error.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/hud/TargetWindows.h"

void Flowchart::Describe(Fields& fields) {
    fields("blocks", _blocks)("speech", _speech);
}

void Flowchart::ExecuteBlock(std::string_view name) {
    const auto block = std::ranges::find(_blocks, name, &Block::name);
    Error::Verify(block != _blocks.end(), "The dialogue has no block {0}", name);
    // Drops a dialogue still under way, so two never write to the same label and the old one sends
    // no end.
    StopAllRoutines();
    StartRoutine(Say(block->lines));
}

// Takes the lines by value: the routine is suspended between taps and must not lean on the
// caller's copy.
Routine Flowchart::Say(std::vector<std::string> lines) {
    // The player is tapping the boss as fast as they can when a dialogue opens, and would never see its first line.
    constexpr float SHORTEST_READ = 0.8f;
    for (const std::string& line : lines) {
        _speech->SetTerm(line);
        Tweens::PunchScale(_speech->Object()->Parent(), Vec3(0.04f), 0.25f).SetUnscaled();
        co_await RealSeconds(SHORTEST_READ);
        // Forgets taps made during the wait; only one after it moves on.
        _wasTapped = false;
        co_await Until([this] { return _wasTapped; });
    }
    Object()->SendMessage("OnDialogueEnd");
}

void TutorialBaseWindow::BeginDialog() {
    Report("tutorial_start_");
    GetComponent<Flowchart>()->ExecuteBlock(DefaultDialog);
}

void TutorialBaseWindow::OnMessage(std::string_view message) {
    message == "OnDialogueEnd" ? OnDialogueEnd() : Window::OnMessage(message);
}

void TutorialBaseWindow::OnDialogueEnd() {
    Report("tutorial_end_");
    Close();
}

void TutorialBaseWindow::Report(std::string_view prefix) const {
    std::string name(prefix);
    for (const char letter : EnumName(Step())) name += static_cast<char>(std::tolower(letter));
    ProductStatistics::DesignEvent(name);
    DirectAnalytics::ReportToBoth(name);
}

void TutorialBeginWindow::OnDialogueEnd() {
    UI::ShowWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    UI::ShowWindow<TutorialWindow>(G::GetLevel()->MainFarm().Get());
    // The base closes this window, so it comes after the others have been shown.
    TutorialBaseWindow::OnDialogueEnd();
}

void TutorialChallengeWindow::OnDestroy() {
    Save::Progress().SetChallengeIsClose(false);
}
