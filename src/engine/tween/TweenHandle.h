// Handles to the tweens and sequences that Tweens.h starts: to set up, to control and to `co_await`.
// They are cheap to copy. An empty handle, or one whose tween has gone, ignores every call.
#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "engine/tween/Ease.h"

class Curve;
struct TweenState;

enum class LoopType { Restart, Yoyo };

class TweenHandle {
public:
    static constexpr int FOREVER = -1;

    TweenHandle() = default;
    explicit TweenHandle(TweenState* state);

    TweenHandle SetEase(Ease ease) const;
    TweenHandle SetEase(const Curve& curve) const;
    // Waited once, before the first loop.
    TweenHandle SetDelay(float seconds) const;
    // A sequence cannot yoyo: append the way back instead.
    TweenHandle SetLoops(int count, LoopType type = LoopType::Restart) const;
    // Runs on while game time stands still.
    TweenHandle SetUnscaled(bool unscaled = true) const;
    // After the delay, just before the start value is taken.
    TweenHandle OnStart(std::function<void()> callback) const;
    TweenHandle OnUpdate(std::function<void()> callback) const;
    TweenHandle OnComplete(std::function<void()> callback) const;

    TweenHandle Play() const;
    TweenHandle Pause() const;
    // Plays from the beginning, from the start value that it took the first time.
    void Restart() const;
    // Goes back to that start value and pauses.
    void Rewind() const;
    // With `complete` it first jumps to its end, running the callbacks on the way; an endless tween just stops.
    void Kill(bool complete = false) const;

    // Not yet gone: playing, paused, or complete within a sequence that goes on.
    bool IsActive() const;
    bool IsPlaying() const;
    // Playing or paused. `co_await` waits until this is false.
    bool IsRunning() const;

private:
    friend class Sequence;
    TweenState* State() const;

    Ref<TweenState> _state;
};

// Tweens and callbacks on one timeline. Fill it before it first runs. Each tween takes its start value when its turn
// comes, and from then on is controlled through the sequence.
class Sequence : public TweenHandle {
public:
    using TweenHandle::TweenHandle;

    // After everything so far.
    Sequence Append(TweenHandle tween) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence AppendInterval(float seconds) const;
    // Together with what was appended last.
    Sequence Join(TweenHandle tween) const;
    Sequence Insert(float atSeconds, TweenHandle tween) const;
};
