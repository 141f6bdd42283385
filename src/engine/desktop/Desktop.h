// The desktop as a phone: runs an Engine in a window, with the portrait view in its middle and the mouse as a finger.
#pragma once

#include <chrono>
#include <filesystem>

#include "engine/desktop/GlWindow.h"

class Engine;
union SDL_Event;

class Desktop {
public:
    // From here on SIGINT, SIGTERM and SIGHUP ask for a quit.
    explicit Desktop(const std::string& title);

    static std::filesystem::path ExecutableDirectory();
    static std::filesystem::path PreferenceDirectory(const std::string& application);
    static void OpenUrl(const std::string& url);

    // The part of the window that shows the game, in pixels.
    glm::ivec2 ViewSize() const;
    // Runs frames until the window is closed or a signal comes, then quits the engine.
    void Run(Engine& engine);

private:
    using Clock = std::chrono::steady_clock;

    void Handle(const SDL_Event& event, Engine& engine);
    void RunFrame(Engine& engine);
    glm::ivec2 ViewOrigin() const;
    Vec2 ToView(int x, int y) const;
    double SecondsAway() const;

    GlWindow _window;
    bool _closed = false;
    Clock::time_point _lastFrame;
    // On the wall clock, which runs on while the machine sleeps.
    std::chrono::system_clock::time_point _minimisedAt;
};
