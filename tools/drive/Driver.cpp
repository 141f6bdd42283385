/*
 * Runs the game in fixed steps and turns what a player does into engine calls. Start makes the
 * Game on demand and Quit destroys it, while the options, the opened addresses and the offscreen
 * window stay with the Driver from run to run. Touches and typing go to Input and are followed by
 * steps, so the game has answered before the next call. Timeouts are counted in steps, not in real
 * time.
 */
#include "drive/Driver.h"

#include <ctime>

#include "core/G.h"
#include "drive/SampleWindows.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/input/Input.h"
#include "engine/canvas/input/ScreenContents.h"
#include "engine/desktop/GlWindow.h"
#include "engine/math/Saturate.h"
#include "engine/platform/EngineLog.h"
#include "engine/render/Preview.h"
#include "engine/render/Renderer.h"
#include "foundation/log/Error.h"
#include "services/remote/RemoteData.h"
#include "ui/framework/UI.h"

namespace {
// Enough for a fixed step to see the finger too.
constexpr int FRAMES_A_TOUCH = 2;
// With two frames for the press, each move and the release, a drag takes 2 + 16 + 2 = 20 frames, a
// third of a second.
constexpr int MOVES_A_DRAG = 8;
}  // namespace

WallClock::TimePoint ParseLocalTime(const std::string& text) {
    // A negative tm_isdst lets mktime work out whether summer time applies on that date.
    std::tm time{.tm_isdst = -1};
    const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &time);
    // The clock counts nanoseconds, which reach to 2262.
    const bool inRange = time.tm_year >= 70 && time.tm_year < 300;
    // strptime gives null on a mismatch and otherwise the unread rest, so text after the time is
    // refused too. tm_year counts from 1900, which makes the range 1970 to 2199.
    if (!end || *end || !inRange)
        throw std::invalid_argument(fmt::format("\"{}\" is not a time like 2030-01-15T10:00:00", text));
    return std::chrono::system_clock::from_time_t(std::mktime(&time));
}

// Takes the error count as it stands, so that Errors can subtract what was logged before this
// driver.
Driver::Driver(DriverOptions options) : _options(std::move(options)), _errorsBefore(EngineLog::ErrorCount()) {}

Driver::~Driver() = default;

// Built anew for each run, to pick up the clock and seed that Quit and Restart changed. The
// callback holds this driver's address, so the driver must stay in place while the game runs.
EngineOptions Driver::NextRunOptions() {
    return {.contentDirectories = _options.contentDirectories,
            .dataDirectory = _options.dataDirectory,
            .seed = _options.seed,
            .screenWidth = _options.size.x,
            .screenHeight = _options.size.y,
            .virtualClock = _options.clock,
            .openUrl = [this](const std::string& url) { _openedUrls.push_back(url); }};
}

void Driver::Start() {
    if (_game) return;
    _game.emplace(NextRunOptions());
    try {
        _game->Start(_options.scene);
    } catch (...) {
        // Without this a game that failed to start would pass for a running one at the next call.
        _game.reset();
        throw;
    }
    // Step calls Start again, which returns at once because the game now exists.
    Step();
}

void Driver::Quit() {
    if (!_game) return;
    // Read while the game still exists, so that the next run goes on from the time this one
    // reached.
    _options.clock = WallClock::Now();
    // The next run must not roll the same dice again.
    ++_options.seed;
    _game.reset();
}

void Driver::Restart(double secondsAway) {
    // Started first so that there is a run to quit, and its clock to move on from.
    Start();
    Quit();
    _options.clock += std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(secondsAway));
    Start();
}

void Driver::Away(double seconds) {
    Start();
    // A finger still held down does not last through the time away.
    Input::CancelPointer();
    _game->GetEngine().Minimise();
    _game->GetEngine().Restore(seconds);
    Step();
}

void Driver::Step(int frames) {
    Start();
    for (int i = 0; i < frames; ++i) _game->GetEngine().Tick(STEP);
}

void Driver::Wait(double seconds) {
    // Rounded to whole steps: 0.5 s is 30 frames, and less than half a step runs none.
    Step(RoundToInt(seconds / STEP));
}

bool Driver::WaitUntil(const std::function<bool()>& condition, double timeout) {
    Start();
    // The condition is tested before the count, so a timeout of 0 still checks once, and 10 s
    // allows 600 steps with a last check after them.
    for (int framesLeft = RoundToInt(timeout / STEP); !condition(); Step())
        if (framesLeft-- <= 0) return false;
    return true;
}

void Driver::WaitForWindow(const std::string& window, double timeout) {
    if (WaitUntil([&] { return std::ranges::count(Look::VisibleWindows(), window) > 0; }, timeout)) return;
    std::string visible;
    for (const std::string& name : Look::VisibleWindows()) visible += " " + name;
    throw std::runtime_error(fmt::format("{} did not show within {} s; visible:{}", window, timeout, visible));
}

std::vector<std::string> Driver::WindowNames() {
    WaitForLevel();
    return SampleWindows::Names();
}

void Driver::Open(const std::string& window) {
    WaitForLevel();
    // In play no window opens before the remote values are in, and some samples need what they set up.
    Error::Verify(WaitUntil([] { return G::Remote().DataIsLoaded(); }, 10), "the remote values did not arrive");
    SampleWindows::Open(window);
    Step();
    LetPopupsSettle();
}

void Driver::LetPopupsSettle() {
    const auto isOpening = [](const Window* window) { return window->IsOpening(); };
    const auto isSettled = [&] {
        return !UI::IsInitialized() || std::ranges::none_of(UI::GetVisibleStack(), isOpening);
    };
    // A popup still opening after a second does not hold up the tap. The result is discarded
    // explicitly because WaitUntil is nodiscard.
    std::ignore = WaitUntil(isSettled, 1);
}

void Driver::Tap(Vec2 point) {
    Down(point);
    Up();
}

void Driver::Tap(const std::string& path) {
    LetPopupsSettle();
    const Look look = LookAround();
    if (const Look::Target* target = look.FindTarget(path)) return Tap(target->point);
    std::string reachable;
    for (const Look::Target& target : look.targets) reachable += " " + target.path;
    throw std::runtime_error(fmt::format("{} is not in reach; these are:{}", path, reachable));
}

bool Driver::TapOver(const std::string& path) {
    LetPopupsSettle();
    // Only an active object that is out of reach is pressed at its centre. All else goes through
    // Tap, which uses the target's own point or throws with a list of what is in reach.
    const bool inReach = LookAround().FindTarget(path) != nullptr;
    SceneObject* object = inReach ? nullptr : Look::FindObject(path);
    if (object && object->GetComponent<RectTransform>()) {
        Tap(ScreenContents::RectOf(object).Center());
    } else {
        Tap(path);
    }
    return inReach;
}

void Driver::Down(Vec2 point) {
    Start();
    Input::PressPointer(point);
    Step(FRAMES_A_TOUCH);
}

void Driver::Move(Vec2 point) {
    Start();
    Input::MovePointer(point);
    Step(FRAMES_A_TOUCH);
}

void Driver::Up() {
    Start();
    Input::ReleasePointer();
    Step(FRAMES_A_TOUCH);
}

void Driver::Drag(Vec2 from, Vec2 to) {
    Down(from);
    // Starts at 1 because the finger is already down at the first point, and ends exactly on the
    // last: from 0 to 80 it moves to 10, 20 and so on to 80.
    for (int i = 1; i <= MOVES_A_DRAG; ++i) Move(Lerp(from, to, static_cast<float>(i) / MOVES_A_DRAG));
    Up();
}

void Driver::Type(std::string_view text) {
    Start();
    Input::TypeText(text);
    Step();
}

Look Driver::LookAround() {
    Start();
    return Look::Now();
}

void Driver::PrepareToDraw(const std::filesystem::path& png) {
    // Made at the first need and kept for later pictures.
    if (!_window) _window = std::make_unique<GlWindow>(GlWindow::Offscreen{}, _options.size);
    if (png.has_parent_path()) std::filesystem::create_directories(png.parent_path());
}

RenderStats Driver::Shot(const std::filesystem::path& png) {
    Start();
    PrepareToDraw(png);
    return Renderer::Capture(png);
}

int Driver::Preview(const std::string& resource, const std::filesystem::path& png) {
    PrepareToDraw(png);
    // A run of its own reads the files afresh, and works however broken the game's start-up is.
    std::optional<Game> studio;
    // Constructed but not started, and gone again on return. A running game is used as it is.
    if (!_game) studio.emplace(NextRunOptions());
    return RenderPreview(resource, png);
}

int Driver::Errors() const {
    return EngineLog::ErrorCount() - _errorsBefore;
}
