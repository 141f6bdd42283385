/*
 * Holds the unfinished tutorial steps and moves at most one of them forward per tick. Init must
 * come first, as it fills the list from the saved completions. Tick then fires a step that is due,
 * waits for it to finish and hands it to EndHandler, which saves the completion and drops it.
 */
#include "progression/tutorial/TutorialManager.h"

#include "core/save/Save.h"
#include "core/state/DialogEventsData.h"
#include "core/state/PlayerProgress.h"
#include "ui/framework/UI.h"

template <class Handler>
void TutorialManager::Add() {
    std::unique_ptr<ITutorialHandler> handler = std::make_unique<Handler>();
    // A step completed in an earlier run is discarded here, before Start, and so can never fire
    // again.
    if (Save::DialogEvents().IsCompleted(handler->DialogType())) return;
    handler->Start();
    _activeHandlers.push_back(std::move(handler));
}

void TutorialManager::Init() {
    Add<BeginTutorialHandler>();
    Add<HireTutorialHandler>();
    Add<ChallengeTutorialHandler>();
    Add<BankTutorialHandler>();
    Add<MergeTutorialHandler>();
    Add<AirstrikeBonusTutorialHandler>();
    if (Save::DialogEvents().IsCompleted(EnumDialogEvent::CHALLENGE)) Save::Progress().SetChallengeIsClose(false);
}

void TutorialManager::Tick() {
    // While a window tutorial is active no step begins or ends, not even one whose dialogue has
    // closed.
    if (UI::IsTutorialActive()) return;
    if (_currentHandler) {
        if (_currentHandler->ShouldEnd()) EndHandler();
        return;
    }
    // Searched from the back: if hire and merge are both due, merge fires. BeginTutorialHandler is
    // always ready, so it stands first in Init to yield to the others.
    const auto due = std::find_if(_activeHandlers.rbegin(), _activeHandlers.rend(),
                                  [](const auto& handler) { return handler->ShouldFire(); });
    if (due == _activeHandlers.rend()) return;
    (*due)->Fire();
    _currentHandler = due->get();
}

void TutorialManager::EndHandler() {
    ITutorialHandler* ended = std::exchange(_currentHandler, nullptr);
    ended->End();
    Save::DialogEvents().SetCompleted(ended->DialogType());
    // Must come last: erasing destroys the handler, which `ended` still points to above.
    std::erase_if(_activeHandlers, [ended](const auto& handler) { return handler.get() == ended; });
}
