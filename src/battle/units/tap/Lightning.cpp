/*
 * Turns a click on the target's hit box into a lightning bolt and reports the strike when it
 * lands. LightningShoot picks the two end points, takes a bolt from the pool and has it stretched
 * between them at once. At the end of the frame the bolt shows its beam, runs the callback that
 * spawns the explosion and tells the weapon, and lets the beam thin away.
 */
#include "battle/units/tap/Lightning.h"

#include "battle/camera/CameraManager.h"
#include "battle/target/MainFarmPoint.h"
#include "core/save/Save.h"
#include "core/state/DialogEventsData.h"
#include "engine/canvas/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/effects/Beam.h"
#include "foundation/pool/Assets.h"
#include "ui/framework/UI.h"
#include "ui/hud/TargetWindows.h"

namespace Lightning {

void ScaleToPoints::SetPoints(Points points) {
    _points = points;
    Scaling();
}

void ScaleToPoints::Scaling() {
    const Vec3 span = _points.finishPosition - _points.startPosition;
    const auto along = static_cast<int>(_axis);
    constexpr Vec3 FROM_FORWARD[]{{0, -90, 0}, {90, 0, 0}, {0, 0, 0}};
    // The object sits halfway, so that scaling it about its centre reaches both ends.
    Object()->SetPosition(_points.startPosition + span / 2.f);
    // LookRotation points the forward axis along the span, and the extra turn from the table
    // brings the chosen axis there instead.
    Object()->SetRotation(LookRotation(span) * Euler(FROM_FORWARD[along]));
    Vec3 scale = Object()->LocalScale();
    // X is scaled along with the chosen axis; for Axis::X the two are the same entry. A span of 10
    // with an offset of 0.5 gives a scale of 5.
    for (const int axis : {0, along}) scale[axis] = glm::length(span) * _scaleOffset[axis];
    Object()->SetLocalScale(scale);
}

void LightningView::Awake() {
    _startWidth = GetComponent<Beam>()->Width();
    GetComponent<Beam>()->SetWidth(0);
}

void LightningView::Show() {
    // A fade left over from the bolt's last use would go on narrowing the beam.
    StopAllRoutines();
    GetComponent<Beam>()->SetWidth(_startWidth);
}

void LightningView::Hide() {
    StopAllRoutines();
    StartRoutine(SetWidth(0));
}

Routine LightningView::SetWidth(float value) {
    const Ref<Beam> beam = GetComponent<Beam>();
    // Each step covers a share of what remains, so the width nears the value without reaching it;
    // within 0.1 it is set outright.
    while (std::abs(beam->Width() - value) > 0.1f) {
        beam->SetWidth(Lerp(beam->Width(), value, Time::Delta() * _speed));
        co_await NextFrame();
    }
    beam->SetWidth(value);
}

void LightningPointsAnim::Shoot(Vec3 start, Vec3 finish) {
    StopAllRoutines();
    _scaler->SetPoints({start, finish});
    StartRoutine(Land());
}

Routine LightningPointsAnim::Land() {
    // This wait lets LightningShoot set the callback after it calls Shoot. Without it a reused
    // bolt would run the callback of its previous shot.
    co_await EndOfFrame();
    _view->Show();
    if (_shootCallback) _shootCallback();
    _view->Hide();
}

void LightningShoot::Start() {
    UI::ShowWindow<FarmUIHitBoxWindow>()->OnClickHitBoxEvent.Connect(this,
                                                                     [this](MainFarmPoint* point) { Shoot(point); });
}

void LightningShoot::Shoot(MainFarmPoint* farmPoint) {
    if (!farmPoint->CanGetDamage() || _isShooting) return;
    const Vec3 centre = farmPoint->Object()->Position();
    if (!Save::DialogEvents().IsCompleted(EnumDialogEvent::HIRE))
        return Shoot(centre + farmPoint->Object()->Up() * _lightningLength, centre);

    const Vec2 pointer = Input::PointerPosition();
    if (const auto hit =
            Physics::Raycast(CameraManager::Main()->ScreenPointToRay(pointer), Layers::Mask("BossSurface"))) {
        // Holds off further clicks until the landing callback clears it.
        _isShooting = true;
        return Shoot(hit->point + hit->normal * _lightningLength, hit->point);
    }
    // The pointer missed the surface, so its place on the screen is mapped to the target's radius.
    // A pointer at shares 0.25 and 0.2 gives an offset of 0.25 and 0.1 radii. The clamp keeps the
    // height at 0.1 or more, so the offset has a direction to normalize.
    const Vec2 share = pointer / Screen::Size();
    const Vec3 offset = Vec3(0.5f - share.x, std::clamp(share.y, 0.6f, 1.f) - 0.5f, 0) *
                        farmPoint->GetComponent<SphereCollider>()->Radius();
    Shoot(centre + offset + Normalized(offset) * _lightningLength, centre + offset);
}

void LightningShoot::Shoot(Vec3 startPoint, Vec3 targetPoint) {
    // A bolt that came straight through the lens would fill the screen.
    const Vec3 toCamera = Normalized(CameraManager::Main()->Object()->Position() - targetPoint);
    // A dot product above 0.9 means within about 26 degrees of the line to the camera. The start
    // then moves to the target's depth, and the bolt runs across the view.
    if (glm::dot(Normalized(startPoint - targetPoint), toCamera) > 0.9f) startPoint.z = targetPoint.z;

    const Ref<LightningPointsAnim> bolt = Assets::Reuse(_bolt);
    bolt->Shoot(startPoint, targetPoint);
    bolt->SetShootCallback([self = Ref<LightningShoot>(this), bolt, targetPoint] {
        self->_isShooting = false;
        Assets::Release(bolt.Get(), 1);
        Assets::Release(Assets::Reuse(self->_explosion, targetPoint), 1);
        if (self->_shootCallback) self->_shootCallback();
    });
}

}  // namespace Lightning
