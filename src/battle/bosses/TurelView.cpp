/*
 * Keeps a turret running for the active damage stage. TurelView calls Init on the turret at the
 * stage's index; from then on Update sweeps the head and fires by timer, while one Spin routine
 * for each tool turns it and aims its kick.
 */
#include "battle/bosses/TurelView.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/MotionFeedbacks.h"
#include "engine/math/Random.h"
#include "foundation/scene/VectorExtensions.h"
#include "services/sound/Sound.h"

namespace {

// Multiplying on the right turns the object about its own axis, not its parent's. At 20 degrees
// per second a frame of 0.02 seconds adds 0.4 degrees; normalizing keeps rounding errors from
// piling up over many frames.
void Turn(SceneObject* object, Vec3 ownAxis, float degreesPerSecond) {
    object->SetLocalRotation(
        glm::normalize(object->LocalRotation() * AngleAxis(degreesPerSecond * Time::Delta(), ownAxis)));
}

}  // namespace

void Turel::Describe(Fields& fields) {
    fields("turretHead", _turretHead)("headRotateSpeed", _headRotateSpeed);
    fields("minTimeRotate", _minTimeRotate)("maxTimeRotate", _maxTimeRotate);
    fields("tools", _tools)("toolRotateSpeed", _toolRotateSpeed)("shootPause", _shootPause);
    fields("shootFeedback", _shootFeedback)("nameCurvePositions", _nameCurvePositions)("punchForce", _punchForce);
}

void Turel::Awake() {
    _shootFeedback->Object()->SetActive(false);
}

void Turel::Init() {
    _shootFeedback->Object()->SetActive(true);
    _shootTimer.Reset(_shootPause);
    StartSweep();
    for (size_t tool = 0; tool < _tools.size(); ++tool) StartRoutine(Spin(tool));
    _inited = true;
}

Routine Turel::Spin(size_t tool) {
    // Each tool needs an entry in _nameCurvePositions, as at() throws when the list is shorter. A
    // label with no matching step only means no kick.
    auto* punch = _shootFeedback->FindStep<PositionFeedback>(_nameCurvePositions.at(tool));
    for (;;) {
        Turn(_tools[tool], FORWARD_AXIS, _toolRotateSpeed);
        // Set anew each frame so that the kick follows the way the parent faces now.
        if (punch) punch->SetAmount(Extensions::ToXZ(_tools[tool]->Parent()->Forward()) * _punchForce);
        co_await NextFrame();
    }
}

void Turel::StartSweep() {
    _rotateTimer.Reset(Random::Range(_minTimeRotate, _maxTimeRotate));
}

void Turel::Update() {
    if (!_inited) return;
    // The default speed and times give sweeps of about 20 to 40 degrees. Each has its own random
    // length, so the head need not come back to where it began.
    if (_rotateTimer.IsCompleted()) {
        StartSweep();
        _headRotateSpeed = -_headRotateSpeed;
    } else {
        RotateHead();
    }
    if (!_shootTimer.IsCompleted()) return _shootTimer.Tick(Time::Delta());
    Shoot();
    _shootTimer.Reset();
}

void Turel::RotateHead() {
    Turn(_turretHead, UP_AXIS, _headRotateSpeed);
    _rotateTimer.Tick(Time::Delta());
}

void Turel::Shoot() {
    _shootFeedback->Play();
    Sound::Play("enemy_tourele_shot");
}

void TurelView::Describe(Fields& fields) {
    FallingBossView::Describe(fields);
    fields("turels", _turels);
}

void TurelView::OnAnimationFinish() {
    FallingBossView::OnAnimationFinish();
    // The list needs a turret for each stage index, or at() throws.
    _turels.at(ActiveStageIndex())->Init();
}
