// A window and its OpenGL ES 3 context, which is current while the window lives. It must outlive an Engine that draws.
#pragma once

#include <string>

#include "engine/math/Math.h"

struct SDL_Window;

class GlWindow {
public:
    struct Offscreen {};

    // Both throw, with a line for the player, when there is no display or no GL.
    // A 9:16 window as tall as the desktop comfortably allows.
    explicit GlWindow(const std::string& title);
    // Needs no display.
    GlWindow(Offscreen, glm::ivec2 size);
    ~GlWindow();
    GlWindow(const GlWindow&) = delete;
    GlWindow& operator=(const GlWindow&) = delete;

    glm::ivec2 PixelSize() const;
    // The size in the units of mouse positions, which on a dense display are larger than pixels.
    glm::ivec2 PointSize() const;
    int RefreshRate() const;
    // Clears the window and aims drawing at that part of it.
    void BeginFrame(glm::ivec2 origin, glm::ivec2 size);
    void Present();

private:
    void Open(const std::string& title, glm::ivec2 size, uint32_t flags);
    void Close();

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
