/*
 * Sets up and controls tweens through handles that do not keep them alive. Calls look the tween up
 * through State first and do nothing once it has gone; setters return a copy of the handle, so
 * that calls can be chained. The sequence calls place children on a timeline, with `duration` as
 * its end so far and `lastAppendStart` as the place where Join puts the next one.
 */
#include "engine/tween/TweenHandle.h"

#include "engine/tween/TweenState.h"

namespace {
// A callback is a tween of no length, whose completion runs it when the timeline gets there. The
// sequence is its owner, which ties it to the sequence's lifetime.
TweenState& CallbackIn(const TweenState& sequence, std::function<void()> callback) {
    TweenState& tween = TweenRunner::Get().Add(&sequence, 0);
    tween.onComplete = std::move(callback);
    return tween;
}
}  // namespace

TweenHandle::TweenHandle(TweenState* state) : _state(state) {}

TweenState* TweenHandle::State() const {
    return _state && _state->IsAlive() ? _state.Get() : nullptr;
}

TweenHandle TweenHandle::SetEase(Ease ease) const {
    if (TweenState* state = State()) {
        state->ease = ease;
        // A curve takes precedence over the ease when the tween is shown, so an old one has to go.
        state->curve.reset();
    }
    return *this;
}

TweenHandle TweenHandle::SetEase(const Curve& curve) const {
    if (TweenState* state = State()) state->curve = curve;
    return *this;
}

TweenHandle TweenHandle::SetDelay(float seconds) const {
    if (TweenState* state = State()) state->delay = std::max(seconds, 0.f);
    return *this;
}

TweenHandle TweenHandle::SetLoops(int count, LoopType type) const {
    if (TweenState* state = State()) {
        if (type == LoopType::Yoyo && !state->children.empty()) throw std::logic_error("A sequence cannot yoyo");
        // Any negative count means forever, and 0 counts as 1.
        state->loops = count < 0 ? FOREVER : std::max(count, 1);
        state->loopType = type;
    }
    return *this;
}

TweenHandle TweenHandle::SetUnscaled(bool unscaled) const {
    if (TweenState* state = State()) state->unscaled = unscaled;
    return *this;
}

TweenHandle TweenHandle::OnStart(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onStart = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnUpdate(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onUpdate = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::OnComplete(std::function<void()> callback) const {
    if (TweenState* state = State()) state->onComplete = std::move(callback);
    return *this;
}

TweenHandle TweenHandle::Play() const {
    if (TweenState* state = State()) state->paused = false;
    return *this;
}

TweenHandle TweenHandle::Pause() const {
    if (TweenState* state = State()) state->paused = true;
    return *this;
}

void TweenHandle::Restart() const {
    // Rewind pauses, so Play has to come second.
    Rewind();
    Play();
}

void TweenHandle::Rewind() const {
    TweenState* state = State();
    if (!state) return;
    state->paused = true;
    // Besides going back to the start, this tells a Show that is under way to stop, so a callback
    // may rewind its own tween.
    state->Reset();
    state->ShowStart();
}

void TweenHandle::Kill(bool complete) const {
    TweenState* state = State();
    if (!state) return;
    // Has to come before `killed` is set, because a tween that is no longer alive does not
    // advance. An endless tween has no end to jump to.
    if (complete && state->loops != FOREVER) state->AdvanceTo(state->TotalDuration());
    state->killed = true;
}

bool TweenHandle::IsActive() const {
    return State() != nullptr;
}

bool TweenHandle::IsPlaying() const {
    return IsRunning() && !_state->paused;
}

bool TweenHandle::IsRunning() const {
    return IsActive() && !_state->complete;
}

// Moves the joining point to the current end and joins there. Appending 2 s, appending 1 s and
// joining 3 s gives starts of 0, 2 and 2 and a duration of 5.
Sequence Sequence::Append(TweenHandle tween) const {
    if (TweenState* state = State()) state->lastAppendStart = state->duration;
    return Join(tween);
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (TweenState* state = State()) {
        state->lastAppendStart = state->duration;
        state->Adopt(state->duration, CallbackIn(*state, std::move(callback)));
    }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenState* state = State()) {
        // The joining point is the start of the pause, so a tween joined next runs during the
        // pause, not after it.
        state->lastAppendStart = state->duration;
        state->duration += std::max(seconds, 0.f);
    }
    return *this;
}

Sequence Sequence::Join(TweenHandle tween) const {
    if (State() && tween.State()) State()->Adopt(State()->lastAppendStart, *tween.State());
    return *this;
}

// Leaves the joining point alone: a later Join still goes with what was appended last. The
// sequence grows if the tween ends after it.
Sequence Sequence::Insert(float atSeconds, TweenHandle tween) const {
    if (State() && tween.State()) State()->Adopt(atSeconds, *tween.State());
    return *this;
}
