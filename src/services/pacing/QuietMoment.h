// What a prompt waits for before it interrupts the player.
#pragma once

#include "engine/tasks/Routine.h"

namespace QuietMoment {
bool IsChallengeRunning();
// Waits out each of the commander's dialogues in turn.
Routine AfterDialogues();
Routine AfterChallengeResult();
}  // namespace QuietMoment
