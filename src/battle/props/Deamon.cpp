/*
 * Brings in a group of creatures with staggered jumps. The controller gives each one a place on
 * the circle and its index, and the creature turns that index into a delay within its own tween
 * sequence.
 */
#include "battle/props/Deamon.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/render/animation/Animator.h"
#include "engine/tween/Tweens.h"

// Each index waits 0.3 seconds longer than the one before: 0 starts at once, 2 after 0.6 seconds.
void Deamon::Spawn(Vec3 point, int id) {
    Tweens::NewSequence(this)
        .AppendInterval(0.3f * static_cast<float>(id))
        .AppendCallback([this, point] {
            Object()->SetActive(true);
            // Looking at the point from its own height turns the creature without tilting it.
            Object()->LookAt({point.x, Object()->Position().y, point.z});
        })
        .Append(Tweens::Jump(this, point, 1, 1, 0.6f))
        .AppendCallback([this] { GetComponentInChildren<Animator>()->SetTrigger("isHit"); });
}

void Deamon::OnDisable() {
    // The sequence's callbacks hold `this`, so they must not run on after the creature is
    // disabled.
    Tweens::Kill(this);
}

void DeamonGroupcController::Describe(Fields& fields) {
    fields("deamons", _deamons)("circle", _spawnCircle)("startFeedback", _startFeedback)("yOffset", _yOffset);
}

void DeamonGroupcController::Awake() {
    if (_startFeedback) _startFeedback->Play();
    for (int i = 0; i < std::ssize(_deamons); ++i) {
        const Vec2 place = _spawnCircle.GetPosition(i);
        _deamons[i]->Spawn({place.x, _yOffset, place.y}, i);
    }
}
