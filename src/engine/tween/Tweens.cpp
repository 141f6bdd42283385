/*
 * Builds tweens out of small lambdas. Functions that move, turn or scale an object hand Custom,
 * some through the header's To, a begin function that reads the starting value and returns what
 * applies each eased progress. Custom registers the tween with the shared TweenRunner and only
 * stores that function, so the start value is not read during the call. The lambdas keep a bare
 * pointer to the object and rely on the tween ending with its owner.
 */
#include "engine/tween/Tweens.h"

#include "engine/tween/TweenState.h"

namespace {
// Goes out to 1, then swings about 0 and comes to rest.
float PunchAt(float t, float duration, int vibrato, float elasticity) {
    // A whole number of swings makes the sine end at 0. Vibrato 10 over 0.5 seconds gives 5, and a
    // very short kick still gets 2, one out and one back.
    const float swings = std::max(2.f, std::floor(static_cast<float>(vibrato) * duration));
    const float firstPeak = 0.5f / swings;
    // Full strength up to the first peak, then a straight fade to 0 at t = 1. With 5 swings the
    // first peak is 1 at t = 0.1, and the next, at t = 0.3, is -0.7 / 0.9, about -0.78.
    const float swing = std::sin(t * swings * PI) * std::min(1.f, (1 - t) / (1 - firstPeak));
    return swing < 0 ? swing * elasticity : swing;
}
}  // namespace

TweenHandle Tweens::Custom(const Tracked* owner, float duration, Ease ease, std::function<Apply()> begin) {
    TweenState& tween = TweenRunner::Get().Add(owner, duration);
    tween.ease = ease;
    tween.begin = std::move(begin);
    return TweenHandle(&tween);
}

TweenHandle Tweens::Move(TweenTarget target, Vec3 to, float duration, Ease ease) {
    SceneObject* object = target.object;
    return To(
        target.owner, [=] { return object->Position(); }, [=](Vec3 at) { object->SetPosition(at); }, to, duration,
        ease);
}

TweenHandle Tweens::LocalMove(TweenTarget target, Vec3 to, float duration, Ease ease) {
    SceneObject* object = target.object;
    return To(
        target.owner, [=] { return object->LocalPosition(); }, [=](Vec3 at) { object->SetLocalPosition(at); }, to,
        duration, ease);
}

TweenHandle Tweens::LocalMoveY(TweenTarget target, float to, float duration, Ease ease) {
    SceneObject* object = target.object;
    const auto set = [=](float y) {
        // x and z are read afresh at every step, so something else can move them while this tween
        // runs.
        object->SetLocalPosition({object->LocalPosition().x, y, object->LocalPosition().z});
    };
    return To(
        target.owner, [=] { return object->LocalPosition().y; }, set, to, duration, ease);
}

TweenHandle Tweens::Jump(TweenTarget target, Vec3 to, float height, int jumps, float duration, Ease ease) {
    return Custom(target.owner, duration, ease, [=, object = target.object]() -> Apply {
        return [=, from = object->Position()](float t) {
            // Each arc is a parabola: with 2 jumps, t = 0.25 gives arc 0.5, and 4 * 0.5 * 0.5 is
            // the full height. The clamp keeps an ease that overshoots 1 from beginning another
            // arc. At t = 1 the fraction is 0, so the jump lands on `to`.
            const float arc = glm::fract(Clamp01(t) * static_cast<float>(jumps));
            object->SetPosition(glm::mix(from, to, t) + UP_AXIS * (4 * height * arc * (1 - arc)));
        };
    });
}

TweenHandle Tweens::Scale(TweenTarget target, Vec3 to, float duration, Ease ease) {
    SceneObject* object = target.object;
    return To(
        target.owner, [=] { return object->LocalScale(); }, [=](Vec3 scale) { object->SetLocalScale(scale); }, to,
        duration, ease);
}

TweenHandle Tweens::Scale(TweenTarget target, float to, float duration, Ease ease) {
    return Scale(target, Vec3(to), duration, ease);
}

TweenHandle Tweens::Rotate(TweenTarget target, Quat to, float duration, Ease ease) {
    return Custom(target.owner, duration, ease, [=, object = target.object]() -> Apply {
        return [=, from = object->Rotation()](float t) { object->SetRotation(glm::slerp(from, to, t)); };
    });
}

TweenHandle Tweens::LookAt(TweenTarget target, Vec3 point, float duration, TurnAbout axis, Ease ease) {
    return Custom(target.owner, duration, ease, [=, object = target.object]() -> Apply {
        // Worked out once at the start, so later movement of the object does not change the aim.
        Vec3 direction = point - object->Position();
        if (axis == TurnAbout::Vertical) direction.y = 0;
        const Quat from = object->Rotation();
        // With no direction left, as for a point straight above under Vertical, the rotation stays
        // as it is.
        const Quat to = Approximately(direction, Vec3(0)) ? from : LookRotation(direction);
        return [=](float t) { object->SetRotation(glm::slerp(from, to, t)); };
    });
}

TweenHandle Tweens::LocalRotateBy(TweenTarget target, Vec3 degrees, float duration, Ease ease) {
    return Custom(target.owner, duration, ease, [=, object = target.object]() -> Apply {
        // The angles are scaled before they become a rotation, so 360 degrees passes 180 at t =
        // 0.5. A slerp between the two end rotations would see no turn at all.
        return [=, from = object->LocalRotation()](float t) { object->SetLocalRotation(from * Euler(degrees * t)); };
    });
}

TweenHandle Tweens::PunchScale(TweenTarget target, Vec3 punch, float duration, int vibrato, float elasticity) {
    // Linear, because PunchAt shapes the motion by itself.
    return Custom(target.owner, duration, Ease::Linear, [=, object = target.object]() -> Apply {
        return [=, rest = object->LocalScale()](float t) {
            object->SetLocalScale(rest + punch * PunchAt(t, duration, vibrato, elasticity));
        };
    });
}

TweenHandle Tweens::PunchRotation(TweenTarget target, Vec3 degrees, float duration, int vibrato, float elasticity) {
    return Custom(target.owner, duration, Ease::Linear, [=, object = target.object]() -> Apply {
        return [=, rest = object->LocalRotation()](float t) {
            object->SetLocalRotation(rest * Euler(degrees * PunchAt(t, duration, vibrato, elasticity)));
        };
    });
}

TweenHandle Tweens::Shake(TweenTarget target, Vec3 strength, float duration, int vibrato) {
    return Custom(target.owner, duration, Ease::Linear, [=, object = target.object]() -> Apply {
        return [=, rest = object->LocalPosition()](float t) {
            // The argument counts the swings so far, up to 10 for 0.5 seconds at 20 a second. The
            // factor 1 - t brings the object back to rest at the end.
            object->SetLocalPosition(rest + strength * Tremble(t * duration * static_cast<float>(vibrato)) * (1 - t));
        };
    });
}

Vec3 Tweens::Tremble(float swings) {
    // Unrelated rates look random, and leave the game's random sequence alone.
    const Vec3 phase = Vec3(1, 1.31f, 0.83f) * swings * PI;
    // The weights add up to 1, so each axis stays between -1 and 1. At half a swing x is 0.7 - 0.3
    // * 0.41, about 0.58.
    return 0.7f * glm::sin(phase) + 0.3f * glm::sin(-1.73f * phase);
}

TweenHandle Tweens::Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> set,
                          Ease ease) {
    return To(
        owner, [from] { return from; }, std::move(set), to, duration, ease);
}

TweenHandle Tweens::Delay(const Tracked* owner, float seconds, std::function<void()> callback) {
    // With an empty `begin` the tween has nothing to apply; only its completion matters.
    return Custom(owner, seconds, Ease::Linear, nullptr).OnComplete(std::move(callback));
}

Sequence Tweens::NewSequence(const Tracked* owner) {
    TweenState& sequence = TweenRunner::Get().Add(owner, 0);
    sequence.ease = Ease::Linear;
    return Sequence(&sequence);
}

void Tweens::Kill(const Tracked* owner, bool complete) {
    TweenRunner::Get().KillAll(owner, complete);
}
