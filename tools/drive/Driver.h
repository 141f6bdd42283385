// Plays the real game with no window: fixed steps, a seeded random generator, a virtual clock and no network.
// What cannot be done throws. Between calls the game's own classes can be read and called as usual.
#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "core/Game.h"
#include "drive/Look.h"
#include "drive/player/KeenPlayer.h"
#include "engine/render/gl/RenderStats.h"

class GlWindow;

// Reads "2030-01-15T10:00:00" as a local time.
WallClock::TimePoint ParseLocalTime(const std::string& text);
// Reads "540x960" as a screen's size in pixels.
glm::ivec2 ParseSize(const std::string& text);

struct DriverOptions {
    std::filesystem::path dataDirectory;
    uint64_t seed = 1;
    glm::ivec2 size{540, 960};
    WallClock::TimePoint clock = ParseLocalTime("2030-01-15T10:00:00");
    std::string scene = Game::FIRST_SCENE;
    std::vector<std::filesystem::path> contentDirectories = Game::ContentDirectories();
};

class Driver {
public:
    static constexpr double STEP = 1.0 / 60;

    explicit Driver(DriverOptions options);
    ~Driver();

    // Starts the game unless it is running. Every other call but Preview does this first.
    void Start();
    // Saves, as closing the window does.
    void Quit();
    // Quits, moves the wall clock on and starts again on the same directory.
    void Restart(double secondsAway = 0);
    // Minimises, moves the clocks on and restores.
    void Away(double seconds);

    void Step(int frames = 1);
    void Wait(double seconds);
    // False when the time ran out first.
    [[nodiscard]] bool WaitUntil(const std::function<bool()>& condition, double timeout);
    void WaitForLevel();
    void WaitForWindow(const std::string& window, double timeout = 10);

    // Every window's class name. Like Open, it first lets the game finish loading.
    std::vector<std::string> WindowNames();
    // Shows a window, with sample arguments where it takes any, and lets it come to rest.
    void Open(const std::string& window);

    // Points are in pixels from the top left. Each of these runs the frames that a finger would take.
    void Tap(Vec2 point);
    // Throws unless a finger can reach it.
    void Tap(const std::string& path);
    // Taps where the object is, whatever lies over it. True when it was in reach.
    bool TapOver(const std::string& path);
    void Down(Vec2 point);
    void Move(Vec2 point);
    void Up();
    void Drag(Vec2 from, Vec2 to);
    void Type(std::string_view text);

    // A consumable or a unique item, by its enum's name. Waits for the level first.
    void Give(const std::string& item, uint64_t amount = 1);

    // The one player of this driver, whose milestones add up over restarts.
    KeenPlayer& Player() { return _player; }

    Look LookAround();
    RenderStats Shot(const std::filesystem::path& png);
    // Draws this frame to the window, as the game does on a screen, and waits for the GPU to finish it.
    RenderStats Draw();
    // Draws a template or model alone, from several sides, and returns its triangles. Needs no running game.
    int Preview(const std::string& resource, const std::filesystem::path& png);

    // Errors logged and exceptions caught since the driver was made.
    int Errors() const;
    // The addresses that the game asked a browser to open.
    const std::vector<std::string>& OpenedUrls() const { return _openedUrls; }

private:
    EngineOptions NextRunOptions();
    // A button on a popup that is springing in would slip from under the finger.
    void LetPopupsSettle();
    void PrepareToDraw(const std::filesystem::path& png);

    DriverOptions _options;
    int _errorsBefore;
    std::vector<std::string> _openedUrls;
    std::unique_ptr<GlWindow> _window;
    std::optional<Game> _game;
    KeenPlayer _player{*this};
};
