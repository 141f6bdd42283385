/*
 * Drives an Engine from SDL's window and events. Run alternates between a frame, or a short wait
 * while minimised, and handing all pending events to Handle, until the window is closed or a
 * signal sets the flag. Mouse positions go through ToView, which shares its geometry with the
 * drawing. Time away is measured on the wall clock and handed to the engine on restoring or
 * quitting.
 */
#include "engine/desktop/Desktop.h"

#include <SDL.h>

#include <atomic>
#include <csignal>
#include <thread>

#include "engine/canvas/input/Input.h"
#include "engine/math/Rect.h"
#include "engine/platform/Engine.h"
#include "engine/platform/EngineLog.h"
#include "engine/render/Renderer.h"

namespace {
// A signal only sets a flag and may wake nothing, so this bounds how late a minimised game notices
// it.
constexpr int MINIMISED_POLL_MILLISECONDS = 200;

// Signals belong to the process, not to a run.
std::atomic<bool> quitSignalled = false;

// SDL's codes for plain characters are their ASCII values and pass through unchanged. Other keys
// that are not listed give nothing and are ignored.
std::optional<Key> ToKey(SDL_Keycode code) {
    switch (code) {
        case SDLK_LEFT: return Key::Left;
        case SDLK_RIGHT: return Key::Right;
        case SDLK_UP: return Key::Up;
        case SDLK_DOWN: return Key::Down;
        case SDLK_KP_ENTER: return Key::Enter;
        default: return code > 0 && code < 128 ? std::optional(Key{code}) : std::nullopt;
    }
}

// Takes ownership of a string that SDL allocated: it is freed after the path has been built from
// it. Null means that SDL failed.
std::filesystem::path TakePath(char* path, std::string_view what) {
    if (!path) throw std::runtime_error(fmt::format("cannot find {}: {}", what, SDL_GetError()));
    const std::unique_ptr<char, void (*)(void*)> owner(path, SDL_free);
    return path;
}
}  // namespace

Desktop::Desktop(const std::string& title) : _window(title) {
    // The handler may interrupt any code, so it does no more than set an atomic flag.
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) std::signal(signal, [](int) { quitSignalled = true; });
    // A log that nobody reads any more must not cost the player the save.
    std::signal(SIGPIPE, SIG_IGN);
    SDL_StopTextInput();
}

std::filesystem::path Desktop::ExecutableDirectory() {
    return TakePath(SDL_GetBasePath(), "the program's directory");
}

std::filesystem::path Desktop::PreferenceDirectory(const std::string& application) {
    return TakePath(SDL_GetPrefPath("", application.c_str()), "a data directory");
}

void Desktop::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0) EngineLog::Warning(fmt::format("Cannot open {}: {}", url, SDL_GetError()));
}

glm::ivec2 Desktop::ViewSize() const {
    // The interface is laid out for screens from 3:4 to 9:21.
    const glm::ivec2 window = _window.PixelSize();
    // A window of 1920x1080 gives a view of 810x1080, one of 600x2000 gives 600x1400. The lower
    // limit of 1 keeps an empty window from giving an empty view.
    return glm::max(glm::min(window, {window.y * 3 / 4, window.x * 21 / 9}), 1);
}

glm::ivec2 Desktop::ViewOrigin() const {
    return (_window.PixelSize() - ViewSize()) / 2;
}

Vec2 Desktop::ToView(int x, int y) const {
    // From points to pixels, then from the window's corner to the view's. With two pixels to the
    // point and a left margin of 555, x = 400 becomes 245.
    return Vec2(x, y) * Vec2(_window.PixelSize()) / Vec2(_window.PointSize()) - Vec2(ViewOrigin());
}

double Desktop::SecondsAway() const {
    // The wall clock can be set back in the meantime, which must not give a negative time.
    return std::max(0.0, std::chrono::duration<double>(std::chrono::system_clock::now() - _minimisedAt).count());
}

void Desktop::Run(Engine& engine) {
    EngineLog::Info(fmt::format("Running on {} at {}x{}", SDL_GetCurrentVideoDriver(), ViewSize().x, ViewSize().y));
    // Otherwise the first tick would count from the clock's epoch.
    _lastFrame = Clock::now();
    while (!_closed && !quitSignalled) {
        if (engine.IsMinimised()) {
            // Given no event to fill in, SDL leaves it in the queue for the loop below.
            SDL_WaitEventTimeout(nullptr, MINIMISED_POLL_MILLISECONDS);
        } else {
            RunFrame(engine);
        }
        for (SDL_Event event; SDL_PollEvent(&event);) Handle(event, engine);
    }
    engine.Quit(engine.IsMinimised() ? SecondsAway() : 0);
}

// At 60 Hz the closing sleep ends 15.8 ms after the frame began, just short of the 16.7 ms that a
// display takes.
void Desktop::RunFrame(Engine& engine) {
    const Clock::time_point now = Clock::now();
    // Set before each tick, so a resized window needs no event of its own.
    engine.SetScreenSize(ViewSize().x, ViewSize().y);
    engine.Tick(std::chrono::duration<double>(now - std::exchange(_lastFrame, now)).count());
    if (Input::WantsText() != static_cast<bool>(SDL_IsTextInputActive()))
        Input::WantsText() ? SDL_StartTextInput() : SDL_StopTextInput();

    _window.BeginFrame(ViewOrigin(), ViewSize());
    Renderer::DrawFrame();
    _window.Present();
    // Not every driver waits for the display. Where one does, this moment has already passed.
    std::this_thread::sleep_until(now + std::chrono::microseconds(950'000 / _window.RefreshRate()));
}

void Desktop::Handle(const SDL_Event& event, Engine& engine) {
    // SDL reports the first finger on a touch screen as the left button too.
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_MOUSEMOTION: Input::MovePointer(ToView(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL: Input::Scroll(event.wheel.preciseY); break;
        case SDL_TEXTINPUT: Input::TypeText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN: {
            const Vec2 pixel = ToView(event.button.x, event.button.y);
            const bool inView = Rect{Vec2(0), Vec2(ViewSize())}.Contains(pixel);
            if (event.button.button == SDL_BUTTON_LEFT && inView) Input::PressPointer(pixel);
            break;
        }
        case SDL_MOUSEBUTTONUP:
            // Unlike a press, a release counts outside the view too, or a drag that ends in the
            // margin would never end.
            if (event.button.button == SDL_BUTTON_LEFT) Input::ReleasePointer();
            break;
        case SDL_KEYDOWN:
            if (const auto key = ToKey(event.key.keysym.sym)) Input::PressKey(*key);
            break;
        case SDL_KEYUP:
            if (const auto key = ToKey(event.key.keysym.sym)) Input::ReleaseKey(*key);
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // One minimising can bring both events. Only the first may set the time.
                    if (engine.IsMinimised()) break;
                    EngineLog::Info("Minimised");
                    _minimisedAt = std::chrono::system_clock::now();
                    // The release of a button held now may never arrive.
                    Input::CancelPointer();
                    engine.Minimise();
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (!engine.IsMinimised()) break;
                    EngineLog::Info("Restored");
                    engine.Restore(SecondsAway());
                    // Restore has been told the time away, so the next tick must not count it
                    // again.
                    _lastFrame = Clock::now();
                    break;
            }
            break;
    }
}
