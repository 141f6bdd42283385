// One tween or sequence, and the list of those that run. The engine's own business: game code wants Tweens.h.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/Curve.h"
#include "engine/tween/TweenHandle.h"

struct TweenState : Tracked, std::enable_shared_from_this<TweenState> {
    struct Child {
        double start;
        std::shared_ptr<TweenState> tween;
    };

    bool IsAlive() const { return !killed && owner.IsAlive(); }
    // With the delay and every loop.
    double TotalDuration() const { return delay + duration * std::max(loops, 1); }
    // Moves forward to that many seconds from the beginning. A failure is logged and kills the tween.
    void AdvanceTo(double seconds);
    void Reset();
    void ShowStart();
    void Adopt(double start, TweenState& child);

    Lifetime owner;
    double duration = 0;
    double delay = 0;
    int loops = 1;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::Unset;
    std::optional<Curve> curve;
    // Takes the start value and returns what applies the eased progress. Called once.
    std::function<std::function<void(float)>()> begin;
    std::function<void()> onStart, onUpdate, onComplete;

    // In order of their start.
    std::vector<Child> children;
    double lastAppendStart = 0;

    double elapsed = 0;
    bool unscaled = false;
    bool paused = false;
    bool complete = false;
    bool killed = false;
    bool nested = false;

private:
    void Seek(double seconds);
    // False when a callback killed or restarted the tween meanwhile.
    bool Show(float progress);

    std::function<void(float)> _apply;
    bool _started = false;
    int64_t _loop = 0;
    int _resets = 0;
};

class TweenRunner : public Tracked {
public:
    TweenRunner();
    static TweenRunner& Get();

    TweenState& Add(const Tracked* owner, double duration);
    void KillAll(const Tracked* owner, bool complete);

private:
    void Update();

    std::vector<std::shared_ptr<TweenState>> _tweens;
};
