/*
 * Drives a boss's visible life: landing, damage stages and death. Show starts the landing, and
 * messages from the animation clip carry it on until OnLandingFinished fires. Falling health then
 * selects which stage's objects are active. Die starts a delayed routine that destroys the object
 * and calls back.
 */
#include "battle/bosses/BaseFarmPointView.h"

#include <algorithm>

#include "battle/target/MainFarmPoint.h"
#include "engine/render/effects/ParticleSystem.h"
#include "services/sound/Sound.h"
#include "services/sound/Vibration.h"

void GameObjectStages::SetActive(bool active) const {
    for (const Ref<SceneObject>& object : Objects) object->SetActive(active);
}

void BaseFarmPointView::Describe(Fields& fields) {
    fields("radius", _radius)("stages", _stages)("changeViewExplosion", _changeViewExplosion);
}

void BaseFarmPointView::OnMessage(std::string_view message) {
    if (message == "OnLanded") OnLanded();
    if (message == "OnAnimationFinish") OnAnimationFinish();
}

void BaseFarmPointView::SetOwner(MainFarmPoint* owner) {
    _owner = owner;
}

void BaseFarmPointView::Show(bool needPlayAnimation) {
    OnShow(needPlayAnimation);
    Sound::Play("enemy_landing");
}

// An override that does not call this version also drops the OnLandingFinished event and the
// vibration.
void BaseFarmPointView::OnAnimationFinish() {
    OnLandingFinished();
    Vibration::VibrateHeavy();
}

void BaseFarmPointView::SetNormalizedHP(float normalizedHp) {
    // Finds the first threshold below the health. With 0.7, 0.4 and 0, a health of 0.5 selects
    // stage 1, while 0 matches none and keeps the present stage.
    const auto stage = std::ranges::find_if(_confStagesHp, [=](float threshold) { return threshold < normalizedHp; });
    if (stage != _confStagesHp.begin() && stage != _confStagesHp.end())
        SetStage(static_cast<int>(stage - _confStagesHp.begin()));
}

void BaseFarmPointView::SetStage(int stageIndex) {
    if (_stages.empty() || stageIndex == _activeStageIndex) return;
    const GameObjectStages& next = _stages.at(stageIndex);
    // The other stages go off before the new one comes on, so an object shared between them ends
    // up active.
    for (const GameObjectStages& stage : _stages)
        if (&stage != &next) stage.SetActive(false);
    next.SetActive(true);
    _activeStageIndex = stageIndex;
    OnStageChanged(stageIndex);
    if (_changeViewExplosion) _changeViewExplosion->Play();
}

void BaseFarmPointView::Die(std::function<void()> callback) {
    // Set before OnDied runs, so that code called from there already sees the boss as dying.
    _isDying = true;
    StartRoutine(FinishDying(std::move(callback)));
    OnDied();
    Sound::Play("enemy_defeat");
}

Routine BaseFarmPointView::FinishDying(std::function<void()> callback) {
    co_await Seconds(DeathDelay());
    // Takes effect at the end of the frame; asked for first, so that a listener that fails cannot leave the body.
    Object()->Destroy();
    if (callback) callback();
}
