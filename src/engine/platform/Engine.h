// One run of the engine: the frame loop and the order in which everything ends.
// The window or the driver makes one, loads a scene and ticks it. There is one at a time.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Time.h"

struct EngineOptions {
    // Resources are looked for in each of these in turn: the sources, then what the build made of them.
    std::vector<std::filesystem::path> contentDirectories;
    std::filesystem::path dataDirectory;
    uint64_t seed = 0;
    int screenWidth = 540;
    int screenHeight = 960;
    // Set: the wall clock starts here and moves with unscaled time.
    std::optional<WallClock::TimePoint> virtualClock;
    std::function<void(const std::string& url)> openUrl;
};

class Engine {
public:
    explicit Engine(EngineOptions options);
    // Quits, destroys every object, then everything RunScoped.
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    // Runs one frame, without drawing it.
    void Tick(double seconds);
    void SetScreenSize(int width, int height);

    // Focus loss, then pause. No frames should run until Restore.
    void Minimise();
    // Moves the unscaled clock (and a virtual wall clock) past the time away, then resumes and regains focus.
    void Restore(double secondsAway);
    bool IsMinimised() const { return _minimised; }

    // Tells every active component, once. While minimised, focus comes back first so that the time away counts.
    void Quit(double secondsAway = 0);

private:
    bool _minimised = false;
};
