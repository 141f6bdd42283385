/*
 * Runs an air strike from the launcher down to the single bomb. The launcher creates a group at
 * its start point and runs its flight; partway along, the group starts a second routine that draws
 * bombs from the pool and splits the damage evenly among them. The two routines overlap, and it is
 * the bombing one that destroys the group.
 */
#include "progression/bonuses/AirStrike.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/Assets.h"
#include "progression/bonuses/BonusRocket.h"
#include "services/sound/Vibration.h"

void AirStrikeBomb::Describe(Fields& fields) {
    fields("view", _view)("textColor", _textColor)("feedback", _feedback);
}

void AirStrikeBomb::Awake() {
    _view->OnStopped.Connect(this, [this] { Assets::Release(this); });
}

TextData AirStrikeBomb::GetText() const {
    return BonusHitText(_textColor);
}

void AirStrikeBomb::Explode(MainFarmPoint& target, float damage) {
    const Bounds body = target.GetComponent<Collider>()->GetBounds();
    // The blast appears at a random point of the collider's box, no lower than half the height of
    // its top: with a top at 8, between 4 and 8.
    _view->Object()->SetPosition({Random::Range(body.min.x, body.max.x), Random::Range(body.max.y / 2, body.max.y),
                                  Random::Range(body.min.z, body.max.z)});
    _view->Play();

    // The hit's own spot is drawn separately from the blast's. It lies within the target's radius
    // on the local XZ plane, at height 1.
    const Vec2 spot = Random::InsideUnitCircle() * target.Radius();
    SendFarmInfo hit;
    hit.Dealer = Object();
    hit.FeedbackIntensity = 5;
    hit.Type = FarmType::CRIT;
    hit.Strength = damage;
    hit.LocalPosition = {spot.x, 1, spot.y};
    hit.TextData = GetText();
    target.TakeFarmInfo(hit);

    _feedback->Play();
    Vibration::VibrateHeavy();
}

void AirStrikeGroup::Describe(Fields& fields) {
    fields("flyTime", _flyTime)("timeBeforeAttack", _timeBeforeAttack)("attackTime", _attackTime);
    fields("rocketsCount", _rocketsCount)("bomb", _bomb);
}

Routine AirStrikeGroup::Launch(Vec3 targetPoint, float damageAmount) {
    const Vec3 start = Object()->Position();
    bool isBombing = false;
    for (float elapsed = 0; elapsed < _flyTime;) {
        Object()->SetPosition(glm::mix(start, targetPoint, elapsed / _flyTime));
        // Unscaled time keeps the planes moving at their own speed when game time is slowed or
        // stopped.
        elapsed += Time::UnscaledDelta();
        // exchange returns the old flag, so the bombing starts once, on the first step past the
        // delay. The flight has to outlast _timeBeforeAttack, as the bombing, and with it the
        // group's destruction, starts only from here.
        if (elapsed > _timeBeforeAttack && !std::exchange(isBombing, true)) StartRoutine(Strike(damageAmount));
        co_await NextFrame();
    }
    // The last step in the loop was still short of the end, so this puts the planes exactly on it.
    Object()->SetPosition(targetPoint);
}

Routine AirStrikeGroup::Strike(float damageAmount) {
    const Ref<MainFarmPoint> target = G::GetLevel()->CurrentTarget();
    const auto count = static_cast<float>(_rocketsCount);
    // The target is tested again before each bomb because it may go during the waits; the salvo
    // then ends early and the remaining damage is not dealt.
    for (int bomb = 0; bomb < _rocketsCount && target; ++bomb) {
        // With 10 bombs over 2 seconds, 5000 damage becomes 500 a bomb, one every 0.2 seconds.
        Assets::Reuse(_bomb)->Explode(*target, damageAmount / count);
        co_await Seconds(_attackTime / count);
    }
    Object()->Destroy();
}

float AirStrikeLauncher::UsualDamage() {
    return G::GetPlayer().GetDamagePerSecond() * 60 * 2;
}

void AirStrikeLauncher::Launch() {
    // Two and a half minutes of damage: at 10 a second this is 1500, against 1200 from
    // UsualDamage.
    Launch(G::GetPlayer().GetDamagePerSecond() * 60 * 2.5f);
}

void AirStrikeLauncher::Launch(float amountDamage) {
    auto* group = Assets::Create<AirStrikeGroup>("Objects/AirStrike/AirStrikeGroup", Object());
    const Vec3 end = Object()->TransformPoint(_endPoint);
    // Both points are local to the launcher and are turned into world space. The position is set
    // before LookAt, which depends on it, and before Launch, which reads its start from the
    // object.
    group->Object()->SetPosition(Object()->TransformPoint(_startPoint));
    group->Object()->LookAt(end);
    StartRoutine(group->Launch(end, amountDamage));
}

Routine AirStrikeLauncher::LaunchLater(float amountDamage, float delay) {
    co_await Seconds(delay);
    Launch(amountDamage);
}
