// Changes a value smoothly over time:
//
//     co_await Tweens::Move(this, peak, 0.6f, Ease::OutCubic);
//     Tweens::NewSequence(this).AppendInterval(0.3f).Append(Tweens::Scale(_mark, 1, 0.2f)).OnComplete([this] { ... });
//
// A tween plays by itself, on game time, and takes its start value when it starts. It ends silently when its owner (the
// first argument) is destroyed; deactivating the owner does not stop it.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// An object, or a component standing for its object, as a pointer or a Ref. It owns the tween.
struct TweenTarget {
    TweenTarget(SceneObject* target) : owner(target), object(target) {}
    TweenTarget(const Component* target) : owner(target), object(target ? target->Object() : nullptr) {}
    template <class T>
    TweenTarget(const Ref<T>& target) : TweenTarget(target.Get()) {}

    const Tracked* owner;
    SceneObject* object;
};

enum class TurnAbout { AnyAxis, Vertical };

namespace Tweens {
TweenHandle Move(TweenTarget target, Vec3 to, float duration, Ease ease = Ease::Unset);
TweenHandle LocalMove(TweenTarget target, Vec3 to, float duration, Ease ease = Ease::Unset);
TweenHandle LocalMoveY(TweenTarget target, float to, float duration, Ease ease = Ease::Unset);
// Moves in `jumps` arcs that rise `height` above the straight line.
TweenHandle Jump(TweenTarget target, Vec3 to, float height, int jumps, float duration, Ease ease = Ease::Linear);

TweenHandle Scale(TweenTarget target, Vec3 to, float duration, Ease ease = Ease::Unset);
TweenHandle Scale(TweenTarget target, float to, float duration, Ease ease = Ease::Unset);

// These take the shortest way.
TweenHandle Rotate(TweenTarget target, Quat to, float duration, Ease ease = Ease::Unset);
TweenHandle LookAt(TweenTarget target, Vec3 point, float duration, TurnAbout axis = TurnAbout::AnyAxis,
                   Ease ease = Ease::Unset);
// Turns about its own axes by the whole angle, full turns too.
TweenHandle LocalRotateBy(TweenTarget target, Vec3 degrees, float duration, Ease ease = Ease::Unset);

// A kick that swings out and dies away, `vibrato` swings a second. With `elasticity` 0 it never swings past its rest.
TweenHandle PunchScale(TweenTarget target, Vec3 punch, float duration, int vibrato = 10, float elasticity = 1);
TweenHandle PunchRotation(TweenTarget target, Vec3 degrees, float duration, int vibrato = 10, float elasticity = 1);
// Trembles about its local position, less and less.
TweenHandle Shake(TweenTarget target, Vec3 strength, float duration, int vibrato = 20);
// Where a shake of strength 1 is after that many swings.
Vec3 Tremble(float swings);

// What all the others are made of: `begin` runs at the start and returns what takes the eased progress.
using Apply = std::function<void(float progress)>;
TweenHandle Custom(const Tracked* owner, float duration, Ease ease, std::function<Apply()> begin);

// Hands `set` the values from `from` to `to`.
TweenHandle Value(const Tracked* owner, float from, float to, float duration, std::function<void(float)> set,
                  Ease ease = Ease::Unset);

// Takes a float, vector or colour from what `get` gives at the start to `to`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
TweenHandle To(const Tracked* owner, Get get, Set set, std::type_identity_t<T> to, float duration,
               Ease ease = Ease::Unset) {
    return Custom(owner, duration, ease, [=]() -> Apply {
        return [=, from = T(get())](float t) { set(t == 1 ? to : T(from + (to - from) * t)); };
    });
}

// The same for a pair of accessors: `Tweens::Property(_bar.Get(), &Image::FillAmount, &Image::SetFillAmount, 1, 0.2f)`.
template <class Owner, class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get, Owner*>>>
TweenHandle Property(Owner* owner, Get get, Set set, std::type_identity_t<T> to, float duration,
                     Ease ease = Ease::Unset) {
    return To(
        owner, [=] { return (owner->*get)(); }, [=](const T& value) { (owner->*set)(value); }, to, duration, ease);
}

TweenHandle Delay(const Tracked* owner, float seconds, std::function<void()> callback);
Sequence NewSequence(const Tracked* owner);

// Kills the tweens and sequences that were started with this owner.
void Kill(const Tracked* owner, bool complete = false);
}  // namespace Tweens
