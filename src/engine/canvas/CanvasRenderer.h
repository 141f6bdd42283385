// Draws every canvas over the frame, in sorting order.
#pragma once

namespace CanvasRenderer {

// Into the bound framebuffer and the current viewport. Leaves blending on, and depth test and culling off.
void Draw();

}  // namespace CanvasRenderer
