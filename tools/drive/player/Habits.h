// What the keen player does about each feature. A habit answers true when it has done something, which ends the turn.
#pragma once

class KeenPlayer;

namespace Habits {
bool DismissAds(KeenPlayer& player);
bool CloseSettings(KeenPlayer& player);
bool ReadDialogues(KeenPlayer& player);
bool MergeSquads(KeenPlayer& player);
bool WorkInHangar(KeenPlayer& player);
bool UpgradeBonuses(KeenPlayer& player);
bool UseBonuses(KeenPlayer& player);
bool TakeDailyRewards(KeenPlayer& player);
bool SpinTheWheel(KeenPlayer& player);
bool FightChallenges(KeenPlayer& player);
bool VisitCity(KeenPlayer& player);
bool Shop(KeenPlayer& player);
bool FireRobots(KeenPlayer& player);
bool TapTheBoss(KeenPlayer& player);
}  // namespace Habits
