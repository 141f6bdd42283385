// Draws the game. Everything here needs a current GL ES 3 context, which must stay the same for the whole run.
#pragma once

#include <filesystem>

#include "engine/render/gl/RenderStats.h"

namespace Renderer {

// The world as the main camera sees it, then the canvas, into the current framebuffer and viewport.
RenderStats DrawFrame();

// Draws a frame of the screen's size offscreen and writes it to a PNG file; throws when it cannot.
RenderStats Capture(const std::filesystem::path& png);

}  // namespace Renderer
