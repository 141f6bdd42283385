/*
 * Opens a window with a GL context through SDL, either on the desktop or offscreen. Both
 * constructors start the video subsystem with a choice of driver and then share Open, which cleans
 * up after itself on failure. Each frame goes from BeginFrame through the drawing to Present.
 */
#include "engine/desktop/GlWindow.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Once the GL driver is unloaded, all that its globals held looks leaked. So under the sanitizers nothing is unloaded.
extern "C" int dlclose(void*) noexcept {
    return 0;
}

// SDL leaves its connection to the desktop's message bus open.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options() {
    return "print_suppressions=0";
}
#endif
#endif

namespace {
constexpr int TALLEST_FIRST_HEIGHT = 1280;
// Beside the view in a wide window.
constexpr Vec3 MARGIN{0.07f, 0.08f, 0.15f};

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// The hints come first because SDL reads them while it starts. Without the second it would install
// its own handlers for SIGINT and SIGTERM.
void StartVideo(const char* drivers, SDL_HintPriority priority) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, priority);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw std::runtime_error(fmt::format("cannot open the display: {}", SDL_GetError()));
}
}  // namespace

GlWindow::GlWindow(const std::string& title) {
    // Left to choose, SDL would settle for a driver that shows nothing.
    const bool wayland = IsSet("WAYLAND_DISPLAY");
    if (!wayland && !IsSet("DISPLAY") && !IsSet("SDL_VIDEODRIVER"))
        throw std::runtime_error("cannot open the display: neither DISPLAY nor WAYLAND_DISPLAY is set");
    // X11 is tried before Wayland. At default priority the user's SDL_VIDEODRIVER still wins.
    StartVideo(wayland ? "x11,wayland" : "x11", SDL_HINT_DEFAULT);
    // A click that brings the window forward counts too, and the desktop's compositor stays on.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");

    // This height stays in place if the bounds cannot be read.
    SDL_Rect desktop{.h = 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // Counting in sixteenths keeps the shape exact: 1040 usable pixels give 936, so 58 to the
    // sixteenth and a window of 522x928.
    const int sixteenth = std::min(desktop.h * 9 / 10, TALLEST_FIRST_HEIGHT) / 16;
    Open(title, {9 * sixteenth, 16 * sixteenth}, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_SetWindowMinimumSize(_window, 180, 320);
    SDL_GL_SetSwapInterval(1);
}

GlWindow::GlWindow(Offscreen, glm::ivec2 size) {
    // Override priority beats even SDL_VIDEODRIVER from the environment.
    StartVideo("offscreen", SDL_HINT_OVERRIDE);
    Open("", size, SDL_WINDOW_HIDDEN);
}

GlWindow::~GlWindow() {
    Close();
}

void GlWindow::Open(const std::string& title, glm::ivec2 size, uint32_t flags) {
    // SDL applies these attributes when it creates the window and the context, so they must be set
    // before.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                               flags | SDL_WINDOW_OPENGL);
    if (_window) _context = SDL_GL_CreateContext(_window);
    if (_context) return;

    // Copied first, since the calls in Close may replace SDL's message.
    const std::string why = SDL_GetError();
    Close();
    throw std::runtime_error("OpenGL ES 3 is not available: " + why);
}

// Also clears up a half-finished Open, so either pointer may be null. The context goes before its
// window.
void GlWindow::Close() {
    if (_context) SDL_GL_DeleteContext(_context);
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

glm::ivec2 GlWindow::PixelSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window, &size.x, &size.y);
    return size;
}

glm::ivec2 GlWindow::PointSize() const {
    glm::ivec2 size;
    SDL_GetWindowSize(_window, &size.x, &size.y);
    return size;
}

int GlWindow::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(_window), &mode);
    // SDL reports 0 for an unknown rate, and callers divide by this.
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void GlWindow::BeginFrame(glm::ivec2 origin, glm::ivec2 size) {
    // Drawing may have left another framebuffer bound.
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glClearColor(MARGIN.r, MARGIN.g, MARGIN.b, 1);
    // A clear ignores the viewport, so it paints the margins as well.
    glClear(GL_COLOR_BUFFER_BIT);
    glViewport(origin.x, origin.y, size.x, size.y);
}

void GlWindow::Present() {
    SDL_GL_SwapWindow(_window);
}
