/*
 * Lets a prompt hold back until the player is free. Each wait is a routine that the caller
 * co_awaits, and the windows are polled one after another through a single template, so the next
 * check starts only when the one before has passed. A caller can chain both waits and open its
 * window after the last.
 */
#include "services/pacing/QuietMoment.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Session.h"
#include "ui/challenges/ChallengeResultWindow.h"
#include "ui/framework/UI.h"
#include "ui/tutorial/TutorialBaseWindow.h"

namespace {
template <class T>
Routine WhileVisible() {
    co_await Until([] { return !UI::IsVisible<T>(); });
}
}  // namespace

// The readiness test comes first, so the level is not asked anything before the session reports it
// ready.
bool QuietMoment::IsChallengeRunning() {
    return G::GetSession()->IsLevelReady() && G::GetLevel()->IsChallengeRunning();
}

Routine QuietMoment::AfterDialogues() {
    co_await WhileVisible<TutorialBankWindow>();
    co_await WhileVisible<TutorialChallengeWindow>();
    co_await WhileVisible<TutorialMergeWindow>();
    co_await WhileVisible<TutorialAirstrikeBonusWindow>();
    co_await WhileVisible<TutorialHireWindow>();
    co_await WhileVisible<TutorialBeginWindow>();
}

Routine QuietMoment::AfterChallengeResult() {
    if (IsChallengeRunning()) {
        co_await Until([] { return !IsChallengeRunning(); });
        // The challenge has just ended here. One more frame passes before the check below, so a
        // result window that opens in that frame is still waited for.
        co_await NextFrame();
    }
    co_await WhileVisible<ChallengeResultWindow>();
}
