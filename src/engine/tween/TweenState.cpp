/*
 * Runs the tweens, frame by frame. The runner advances those that stand alone; a sequence advances
 * its children itself, by passing its own time on to them through Show. Callbacks may kill or
 * rewind the tween that is running them, so the state is checked again after they return. Reset
 * clears the progress but keeps the captured start, which lets a tween replay from the same value.
 */
#include "engine/tween/TweenState.h"

#include "engine/platform/EngineLog.h"
#include "engine/platform/Frame.h"
#include "engine/platform/RunScoped.h"
#include "engine/platform/Time.h"

namespace {
// Durations are floats: without this a tween of a whole number of frames could take one more.
constexpr double TIME_SLACK = 1e-6;
}  // namespace

void TweenState::AdvanceTo(double seconds) {
    // Stored before seeking, so that a rewind from a callback, which sets it to 0, is not
    // overwritten.
    elapsed = seconds;
    if (!Guarded("tween", [&] { Seek(seconds); })) killed = true;
}

void TweenState::Seek(double seconds) {
    const double time = seconds - delay;
    if (complete || !IsAlive() || time < -TIME_SLACK) return;
    if (!std::exchange(_started, true) && onStart) onStart();
    if (!IsAlive()) return;
    // Runs once, when the tween's turn comes, and yields the function that applies progress. Since
    // `begin` is then empty, a replay keeps the first start value.
    if (begin) _apply = std::exchange(begin, nullptr)();

    const auto isPastLoop = [&] { return time + TIME_SLACK >= static_cast<double>(_loop + 1) * duration; };
    const auto isLastLoop = [&] { return loops != TweenHandle::FOREVER && _loop + 1 >= loops; };
    // A long frame can finish several loops. Each is shown at its end, so that children complete,
    // and they are reset for the next. With a duration of 1, a time of 2.5 finishes two loops and
    // stands at 0.5 in the third. Without the check on the duration, an endless tween of no length
    // would never leave here.
    while (duration > 0 && isPastLoop() && !isLastLoop()) {
        if (!Show(1)) return;
        ++_loop;
        for (const Child& child : children) child.tween->Reset();
    }

    const bool atEnd = isPastLoop();
    // A tween of no length is at its end at once, so the division by its duration is not reached.
    if (!Show(atEnd ? 1 : static_cast<float>(time / duration - static_cast<double>(_loop)))) return;
    // Set before onUpdate, so that a rewind in there clears it again and the completion below is
    // skipped.
    complete = atEnd;
    if (onUpdate) onUpdate();
    if (!atEnd || !complete || !IsAlive()) return;

    // A nested tween is not killed, because its sequence may reset and replay it.
    killed = !nested;
    if (onComplete) onComplete();
}

bool TweenState::Show(float progress) {
    // Odd loops run backwards: 0.25 becomes 0.75 before easing, so the way back retraces the way
    // out.
    if (loopType == LoopType::Yoyo && _loop % 2 == 1) progress = 1 - progress;
    const float eased = curve ? curve->Evaluate(progress) : Eased(ease, progress);

    // The count reveals a reset made by a callback, after which the remaining children must not be
    // moved to the old time.
    const int resets = _resets;
    const auto goesOn = [&] { return IsAlive() && resets == _resets; };
    if (_apply) _apply(eased);
    // Children get the sequence's eased time less their own start: halfway through 4 s, a child
    // that starts at 1.5 is at 0.5, and one that starts at 3 gets a negative time and waits. At
    // the end the full duration is used, whatever the ease or curve gives.
    for (size_t i = 0; i < children.size() && goesOn(); ++i)
        children[i].tween->AdvanceTo((progress < 1 ? eased : 1) * duration - children[i].start);
    return goesOn();
}

void TweenState::Reset() {
    elapsed = 0;
    complete = _started = false;
    _loop = 0;
    ++_resets;
    for (const Child& child : children) child.tween->Reset();
}

void TweenState::ShowStart() {
    if (!IsAlive()) return;
    // Backwards, so that the earliest tween of a value has the last word.
    for (auto child = children.rbegin(); child != children.rend(); ++child) child->tween->ShowStart();
    if (_apply) _apply(curve ? curve->Evaluate(0) : 0);
}

void TweenState::Adopt(double start, TweenState& child) {
    if (child.loops == TweenHandle::FOREVER) throw std::logic_error("An endless tween cannot be part of a sequence");
    child.nested = true;
    duration = std::max(duration, start + child.TotalDuration());
    // Keeps the children sorted by start, with equal starts in the order they were added. The
    // shared pointer keeps the child alive once the runner lets go of it.
    children.insert(std::ranges::upper_bound(children, start, {}, &Child::start), {start, child.shared_from_this()});
}

TweenRunner::TweenRunner() {
    OnFramePhase(FramePhase::Tweens).Connect(this, &TweenRunner::Update);
}

TweenRunner& TweenRunner::Get() {
    return RunScoped<TweenRunner>();
}

TweenState& TweenRunner::Add(const Tracked* owner, double duration) {
    if (!owner) ThrowEmptyRef();
    TweenState& tween = *_tweens.emplace_back(std::make_shared<TweenState>());
    tween.owner = owner->GetLifetime();
    tween.duration = duration > 0 ? duration : 0;
    return tween;
}

void TweenRunner::KillAll(const Tracked* owner, bool complete) {
    if (!owner) return;
    const Lifetime lifetime = owner->GetLifetime();
    // The count is taken beforehand, since completing a tween can run callbacks that add more.
    // Nested tweens are left to their sequence.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i)
        if (_tweens[i]->owner == lifetime && !_tweens[i]->nested) TweenHandle(_tweens[i].get()).Kill(complete);
}

void TweenRunner::Update() {
    // By index: callbacks add tweens, which wait for the next frame.
    for (size_t i = 0, count = _tweens.size(); i < count; ++i) {
        TweenState& tween = *_tweens[i];
        const float delta = tween.unscaled ? Time::UnscaledDelta() : Time::Delta();
        if (delta > 0 && !tween.nested && !tween.paused) tween.AdvanceTo(tween.elapsed + delta);
    }
    // Waits until the loop is over, so that no index shifts during it. Nested tweens leave the
    // list here and live on in their sequence.
    std::erase_if(_tweens, [](const auto& tween) { return tween->nested || !tween->IsAlive(); });
}
