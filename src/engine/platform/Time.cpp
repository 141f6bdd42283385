/*
 * Keeps game time, unscaled time and the fixed-step clock in one run-scoped Clocks, beside an
 * atomic wall clock that outlives the run. BeginFrame moves time on, then NextFixedStep is called
 * until it returns false, letting the fixed clock catch up with game time.
 */
#include "engine/platform/Time.h"

#include <atomic>

#include "engine/platform/RunScoped.h"

namespace {
// After a stall the game slows down rather than leaps.
constexpr double LONGEST_FRAME = 1.0 / 3;

struct Clocks {
    double now = 0, unscaledNow = 0, fixedNow = 0;
    float delta = 0, unscaledDelta = 0, scale = 1;
    int64_t frame = 0;
    bool inFixedStep = false;
};

Clocks& Current() {
    return RunScoped<Clocks>();
}

using Ticks = WallClock::TimePoint::duration;
// The lowest tick count is reserved to mean that no virtual time is set.
constexpr Ticks::rep DEVICE_CLOCK = std::numeric_limits<Ticks::rep>::min();
constinit std::atomic<Ticks::rep> virtualTicks = DEVICE_CLOCK;
}  // namespace

double Time::Now() {
    return Current().now;
}

float Time::Delta() {
    return Current().inFixedStep ? FIXED_DELTA : Current().delta;
}

double Time::UnscaledNow() {
    return Current().unscaledNow;
}

float Time::UnscaledDelta() {
    return Current().unscaledDelta;
}

float Time::Scale() {
    return Current().scale;
}

void Time::SetScale(float scale) {
    // A negative scale becomes 0, so game time never runs backwards.
    Current().scale = std::max(scale, 0.f);
}

int64_t Time::Frame() {
    return Current().frame;
}

void Time::BeginFrame(double seconds) {
    Clocks& clocks = Current();
    // At scale 1 a stall of 1 second adds only 1/3 to game time, while unscaled time gets the
    // whole second.
    const double scaled = std::min(seconds, LONGEST_FRAME) * clocks.scale;
    ++clocks.frame;
    clocks.now += scaled;
    clocks.delta = static_cast<float>(scaled);
    clocks.unscaledDelta = static_cast<float>(seconds);
    SkipUnscaled(seconds);
}

void Time::SkipUnscaled(double seconds) {
    Current().unscaledNow += seconds;
    WallClock::Advance(seconds);
}

bool Time::NextFixedStep() {
    Clocks& clocks = Current();
    // From 0, a game time of 0.05 gives two steps; the remaining 0.01 waits for a later frame.
    clocks.inFixedStep = clocks.fixedNow + FIXED_DELTA <= clocks.now;
    if (clocks.inFixedStep) clocks.fixedNow += FIXED_DELTA;
    return clocks.inFixedStep;
}

WallClock::TimePoint WallClock::Now() {
    // Read once, so that the test and the result agree if another thread sets the clock.
    const Ticks::rep ticks = virtualTicks;
    return ticks == DEVICE_CLOCK ? std::chrono::system_clock::now() : TimePoint(Ticks(ticks));
}

void WallClock::SetVirtual(TimePoint now) {
    virtualTicks = now.time_since_epoch().count();
}

void WallClock::UseDeviceClock() {
    virtualTicks = DEVICE_CLOCK;
}

void WallClock::Advance(double seconds) {
    if (virtualTicks != DEVICE_CLOCK)
        virtualTicks += std::chrono::round<Ticks>(std::chrono::duration<double>(seconds)).count();
}
