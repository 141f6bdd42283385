/*
 * Stages a challenge on a moving road, against a boss made anew for each run. The launch creates
 * the boss, grows the arena, begins the fight and puts the army into its marching shapes; the
 * close ends the fight, shrinks the arena and puts the army back. These steps share the boss in
 * _mainPoint, so it must exist before a tier completes or a unit turns to it. OnUpdate moves the
 * road apart from both sequences.
 */
#include "progression/challenges/ChallengeModeWithBoss.h"

#include <cmath>

#include "battle/bosses/FarmPointPartsDestroyer.h"
#include "battle/camera/CameraManager.h"
#include "battle/units/formation/FormationGroup.h"
#include "battle/units/helicopter/Helicopter.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/platform/Time.h"
#include "foundation/config/Configs.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/scene/TransformExtensions.h"
#include "ui/challenges/ChallengeRunWindows.h"
#include "ui/framework/UI.h"
#include "ui/hud/TargetWindows.h"

namespace {

constexpr std::string_view CHALLENGE_BOSSES_PATH = "@main_farm/challenge_farm_point";

// Null when the player has no such units.
template <class Group>
Group* GroupOf(EnumClickerType kind) {
    // The cast is unchecked, so Group must fit the class that the player keeps for this kind.
    return static_cast<Group*>(G::GetPlayer().TryGetClicker(kind));
}

void PlaceAirForce(bool hasSmoke, Vec3 target) {
    if (auto* helicopter = GroupOf<Helicopter>(EnumClickerType::HELICOPTER)) helicopter->SetSmokeEffectState(hasSmoke);
    if (auto* satellite = GroupOf<BaseFarmer>(EnumClickerType::SATELLITE)) satellite->Object()->SetPosition(target);
}

}  // namespace

void ChallengeModeWithBoss::Describe(Fields& fields) {
    BaseChallengeMode::Describe(fields);
    fields("soldierPositions", _simpleClickerPositions)("tankPositions", _panzerPositions);
    fields("robotPositions", _robotsPositions)("targetCamera", _targetCamera)("challengePoint", _challengePoint);
    fields("road", _road)("roadSpeed", _roadSpeed)("roadPeriod", _roadPeriod);
}

void ChallengeModeWithBoss::OnStart() {
    _challengeFarmPoints = &G::GetConfigs().Get<ConfChallengeFarmPoints>(CHALLENGE_BOSSES_PATH);
}

MainFarmPoint* ChallengeModeWithBoss::SetBossForChallenge() {
    // The close leaves the boss standing, so the one from the last run is destroyed here, before
    // _mainPoint is given the new one.
    if (_mainPoint) _mainPoint->Object()->Destroy();
    for (const auto& boss : _challengeFarmPoints->available)
        if (boss->type == Challenge().boss) return Assets::Create<MainFarmPoint>(boss->prefabPath, _challengePoint);
    throw std::out_of_range("The challenge's boss has no template");
}

Routine ChallengeModeWithBoss::LaunchSequence() {
    _mainPoint = SetBossForChallenge();
    CameraManager::Activate(_targetCamera);
    _completeTierFeedback->Stop();
    // Not awaited at once, so that the boss's parts are restored while the arena is still growing.
    const RoutineHandle growing = StartRoutine(GrowArena());
    if (auto* parts = _mainPoint->GetComponent<FarmPointPartsDestroyer>()) parts->Restore();
    co_await growing;
    // A close during the growth runs its own sequence; without this check the army would take up
    // its marching shapes after it.
    if (!IsActive()) co_return;
    UI::GetOrCreateWindow<FarmResultWindow>()->SetChallengeTargetPoint();
    BeginFight();
    SetPlayerUnitsOnPositions();
    UI::ShowWindow<ChallengeWithBossTimerWindow>(this);
}

void ChallengeModeWithBoss::OnTierCompleted() {
    StartRoutine(SendWave());
    if (auto* parts = _mainPoint->GetComponent<FarmPointPartsDestroyer>()) parts->Destroy();
}

Routine ChallengeModeWithBoss::CloseSequence() {
    CameraManager::Activate(G::GetPlayer().GetMaxGrade());
    _completeTierFeedback->Stop();
    EndFight();
    UI::HideWindow<ChallengeWithBossTimerWindow>();
    co_await ShrinkArena();
    UI::GetOrCreateWindow<FarmResultWindow>()->RemoveChallengeTargetPoint();
    // The army goes back only after the arena has shrunk, and the run is reported as finished only
    // after that.
    SetPlayerUnitsOnDefaultPositions();
    OnCloseFinished();
}

void ChallengeModeWithBoss::OnUpdate() {
    const float travelled = _road->LocalPosition().z + _roadSpeed * Time::Delta();
    // The remainder keeps the offset within one period: with a period of 20, a step to 20.5 lands
    // on 0.5, where the road looks the same. A negative speed wraps likewise, from -20.5 to -0.5.
    TransformExtensions::SetLocalPositionZ(_road, std::fmod(travelled, _roadPeriod));
}

void ChallengeModeWithBoss::SetPlayerUnitsOnPositions() const {
    const auto march = [this](EnumClickerType kind, const SpawnShape& shape) {
        auto* group = GroupOf<FormationGroup>(kind);
        if (!group) return;
        group->ChangeShape(shape);
        group->SetRunAnimation();
        // SIMPLE units are not turned here, so SetPlayerUnitsOnDefaultPositions does not turn them
        // back either.
        if (kind != EnumClickerType::SIMPLE) group->LookAtDirection(_mainPoint->Object()->Forward());
    };
    march(EnumClickerType::SIMPLE, _simpleClickerPositions);
    march(EnumClickerType::PANZER, _panzerPositions);
    march(EnumClickerType::ROBOT, _robotsPositions);
    PlaceAirForce(false, _mainPoint->Object()->Position());
}

void ChallengeModeWithBoss::SetPlayerUnitsOnDefaultPositions() {
    for (const EnumClickerType kind : {EnumClickerType::SIMPLE, EnumClickerType::PANZER, EnumClickerType::ROBOT}) {
        auto* group = GroupOf<FormationGroup>(kind);
        if (!group) continue;
        group->SetDefaultShape();
        group->SetIdleAnimation();
        if (kind != EnumClickerType::SIMPLE) group->LookAtMainTarget();
    }
    // Undoes the launch's call: the helicopter's smoke is on again, and the satellite leaves the
    // boss for the origin.
    PlaceAirForce(true, Vec3(0));
}
