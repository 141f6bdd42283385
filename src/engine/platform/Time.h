// The three clocks: scaled game time, unscaled time and the wall clock.
#pragma once

#include <chrono>
#include <cstdint>

class Time {
public:
    static constexpr float FIXED_DELTA = 0.02f;

    // Seconds of game time since the start; it stands still at scale 0.
    static double Now();
    // Game seconds in this frame, or FIXED_DELTA inside a fixed step.
    static float Delta();
    static double UnscaledNow();
    static float UnscaledDelta();
    static float Scale();
    static void SetScale(float scale);
    static int64_t Frame();

private:
    friend class Engine;
    static void BeginFrame(double seconds);
    static void SkipUnscaled(double seconds);
    // True while a fixed step is due; Delta() is the fixed one until it returns false.
    static bool NextFixedStep();
};

// The device's clock. A virtual one (see EngineOptions) moves with unscaled time. Safe to read from any thread.
class WallClock {
public:
    using TimePoint = std::chrono::system_clock::time_point;

    static TimePoint Now();
    // Makes the clock virtual, standing at `now`.
    static void SetVirtual(TimePoint now);
    static void UseDeviceClock();

private:
    friend class Time;
    static void Advance(double seconds);
};
