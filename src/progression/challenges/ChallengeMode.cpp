/*
 * Runs the arena challenge as three coroutines, started through OnLaunch, OnTierCompleted and
 * OnClose. The launch grows the arena before it starts the fight, the spawner and the progress
 * window; the close ends all three before it shrinks the arena. The death zone, found inside the
 * explosion wave, is switched on just for a tier's wave.
 */
#include "progression/challenges/ChallengeMode.h"

#include "battle/camera/CameraManager.h"
#include "battle/enemies/EnemyDeathZone.h"
#include "battle/enemies/SmallEnemySpawner.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "core/G.h"
#include "core/Player.h"
#include "ui/challenges/ChallengeRunWindows.h"
#include "ui/framework/UI.h"

void ChallengeMode::Describe(Fields& fields) {
    BaseChallengeMode::Describe(fields);
    fields("mainPoint", _mainPoint)("enemySpawner", _enemySpawner);
}

void ChallengeMode::OnStart() {
    _enemyDeathZone = _explosionWave->GetComponentInChildren<EnemyDeathZone>();
}

Routine ChallengeMode::LaunchSequence() {
    _enemyDeathZone->SetActive(false);
    // The first run comes straight from the tutorial's close-up.
    CameraManager::Activate(G::GetPlayer().GetMaxGrade());
    G::GetLevel()->Environment()->Current()->SetChallengeFogColor();
    co_await GrowArena();
    // Close() may have come while the arena grew; going on would start the fight and the spawner
    // after the end.
    if (!IsActive()) co_return;
    BeginFight();
    _enemySpawner->Enable();
    UI::ShowWindow<ChallengeProgressWindow>(this);
}

Routine ChallengeMode::TierCompleteSequence() {
    _enemyDeathZone->SetActive(true);
    co_await SendWave();
    _enemyDeathZone->SetActive(false);
}

Routine ChallengeMode::CloseSequence() {
    EndFight();
    UI::HideWindow<ChallengeProgressWindow>();
    _enemySpawner->Disable();
    co_await ShrinkArena();
    G::GetLevel()->Environment()->Current()->SetEnvironmentFogColor();
    OnCloseFinished();
}
