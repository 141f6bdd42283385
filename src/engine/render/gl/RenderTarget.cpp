/*
 * Sets up off-screen framebuffers and copies their pixels to another viewport, to memory or to a
 * PNG file. A smooth target has two framebuffers: drawing goes to the multisampled one, and
 * Resolve must bring it into the texture before CopyTo, ReadPixels or SavePng can see it.
 */
#include "engine/render/gl/RenderTarget.h"

#include <GLES3/gl3.h>
#include <SDL_image.h>

#include <algorithm>
#include <stdexcept>

namespace {

constexpr int SAMPLES = 4;

// Leaves the new framebuffer bound, as the attach calls that follow act on the bound one.
GLuint BindNewFramebuffer() {
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    return framebuffer;
}

void AttachSmoothBuffer(GLuint buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Colour and depth use the same sample count; OpenGL ES treats a framebuffer with mixed counts
    // as incomplete.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, SAMPLES, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

void Blit(GLuint source, glm::ivec2 size, const Viewport& destination) {
    destination.Bind();
    // Must follow Bind, which sets the framebuffer for both reading and drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, source);
    const glm::ivec2 from = destination.origin, to = from + destination.size;
    glBlitFramebuffer(0, 0, size.x, size.y, from.x, from.y, to.x, to.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, destination.framebuffer);
}

}  // namespace

Viewport Viewport::Current() {
    GLint framebuffer = 0;
    GLint area[4] = {};
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &framebuffer);
    glGetIntegerv(GL_VIEWPORT, area);
    return {static_cast<unsigned>(framebuffer), {area[0], area[1]}, {area[2], area[3]}};
}

void Viewport::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(origin.x, origin.y, size.x, size.y);
}

RenderTarget::RenderTarget(glm::ivec2 size, Kind kind)
    : _texture(size.x, size.y, kind == Kind::Depth ? Texture::Format::Depth : Texture::Format::Rgba) {
    // Building a target changes the bindings, so the earlier ones are put back at the end and a
    // target can be made in the middle of drawing.
    const Viewport before = Viewport::Current();
    _framebuffer = BindNewFramebuffer();
    const GLenum attachment = kind == Kind::Depth ? GL_DEPTH_ATTACHMENT : GL_COLOR_ATTACHMENT0;
    glFramebufferTexture2D(GL_FRAMEBUFFER, attachment, GL_TEXTURE_2D, _texture.Id(), 0);
    if (kind == Kind::Smooth) {
        _smoothFramebuffer = BindNewFramebuffer();
        glGenRenderbuffers(2, _smoothBuffers);
        AttachSmoothBuffer(_smoothBuffers[0], GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
        AttachSmoothBuffer(_smoothBuffers[1], GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
    }
    before.Bind();
}

RenderTarget::~RenderTarget() {
    // OpenGL ignores the name 0, so names that are 0 need no check.
    glDeleteFramebuffers(1, &_framebuffer);
    glDeleteFramebuffers(1, &_smoothFramebuffer);
    glDeleteRenderbuffers(2, _smoothBuffers);
}

void RenderTarget::Resolve() const {
    // OpenGL ES resolves multisampled pixels only between identical rectangles, hence the same
    // origin and size on both sides.
    Blit(_smoothFramebuffer, Size(), {_framebuffer, {0, 0}, Size()});
}

void RenderTarget::CopyTo(const Viewport& destination) const {
    // The source has one sample per pixel, so the destination may differ in place and size.
    Blit(_framebuffer, Size(), destination);
}

std::vector<std::uint8_t> RenderTarget::ReadPixels() const {
    const glm::ivec2 size = Size();
    const std::ptrdiff_t pitch = std::ptrdiff_t{size.x} * 4;
    std::vector<std::uint8_t> pixels(pitch * size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    // OpenGL returns the bottom row first, so rows are swapped end for end. With 5 rows there are
    // two swaps and the middle one stays.
    for (int row = 0; row < size.y / 2; ++row) {
        const auto upper = pixels.begin() + row * pitch;
        std::swap_ranges(upper, upper + pitch, pixels.end() - (row + 1) * pitch);
    }
    return pixels;
}

void RenderTarget::SavePng(const std::filesystem::path& file) const {
    std::vector<std::uint8_t> pixels = ReadPixels();
    // Every fourth byte is alpha; 255 makes the picture opaque whatever blending left there.
    for (std::size_t alpha = 3; alpha < pixels.size(); alpha += 4) pixels[alpha] = 255;
    const glm::ivec2 size = Size();
    // The surface borrows the memory of `pixels`, which must live until the surface is freed.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), size.x, size.y, 32, size.x * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // Freed before the throw, so a failed save leaks nothing; SDL accepts null here.
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
}
