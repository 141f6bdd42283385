/*
 * Moves the object that the cameras look at, either at once or by a tween, and then keeps it on
 * its target in each fixed step. A group places itself in the middle of its members, so it can
 * serve as such a target.
 */
#include "battle/camera/rig/CameraTargetFollower.h"

#include <limits>

#include "engine/tween/Tweens.h"

CameraTargetFollower* CameraTargetFollower::CreateTarget(std::string name) {
    return SceneObject::Create(std::move(name))->AddComponent<CameraTargetFollower>();
}

void CameraTargetFollower::SetTarget(SceneObject* target, Ease easing, float duration) {
    _targetTransform = target;
    _transition.Kill();
    if (easing == Ease::Unset) {
        UpdateTargetPosition();
    } else {
        // Needs a target that is not null, because its position is read right away.
        StartTransition(easing, duration);
    }
}

void CameraTargetFollower::StartTransition(Ease easing, float duration) {
    // Aims at where the target is now. If it moves meanwhile, the first fixed step after the tween
    // catches up, and takes its rotation too.
    _transition = Tweens::Move(this, _targetTransform->Position(), duration, easing);
}

void CameraTargetFollower::FixedUpdate() {
    if (!_transition.IsRunning()) UpdateTargetPosition();
}

void CameraTargetFollower::UpdateTargetPosition() {
    if (!_targetTransform) return;
    Object()->SetPosition(_targetTransform->Position());
    Object()->SetRotation(LookRotation(_targetTransform->Forward()));
}

void CameraTargetGroup::SetMembers(std::vector<Member> members) {
    _members = std::move(members);
    Update();
}

// The middle of the box round the members; one without weight does not count.
void CameraTargetGroup::Update() {
    Vec3 low(std::numeric_limits<float>::max());
    Vec3 high = -low;
    for (const auto& [target, parameters] : _members) {
        if (!target || parameters.Weight <= 0) continue;
        low = glm::min(low, target->Position() - parameters.Radius);
        high = glm::max(high, target->Position() + parameters.Radius);
    }
    // The box starts inside out, so with no counted member the group stays where it is.
    if (low.x <= high.x) Object()->SetPosition((low + high) / 2.f);
}
