// The pieces of the HUD that make way for a challenge run.
#pragma once

namespace ChallengeHud {

void Hide();
void Show();

}  // namespace ChallengeHud
