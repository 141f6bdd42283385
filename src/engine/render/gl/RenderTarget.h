// An offscreen surface to draw into, whose result is a texture.
#pragma once

#include <cstdint>
#include <filesystem>
#include <glm/glm.hpp>
#include <vector>

#include "engine/render/gl/Texture.h"

// Where drawing goes: a framebuffer and the rectangle of it that is in use.
struct Viewport {
    unsigned framebuffer = 0;
    glm::ivec2 origin{0};
    glm::ivec2 size{0};

    static Viewport Current();
    void Bind() const;
};

class RenderTarget {
public:
    enum class Kind {
        Flat,    // colour alone
        Smooth,  // multisampled colour and depth; Resolve() fills the texture
        Depth,   // depth alone
    };

    RenderTarget(glm::ivec2 size, Kind kind);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    glm::ivec2 Size() const { return {_texture.Width(), _texture.Height()}; }
    const Texture& GetTexture() const { return _texture; }
    Viewport GetViewport() const { return {_smoothFramebuffer ? _smoothFramebuffer : _framebuffer, {0, 0}, Size()}; }

    void Resolve() const;
    void CopyTo(const Viewport& destination) const;
    // RGBA rows, from the top down.
    std::vector<std::uint8_t> ReadPixels() const;
    // Opaque. Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

private:
    Texture _texture;
    unsigned _framebuffer = 0;
    unsigned _smoothFramebuffer = 0;
    unsigned _smoothBuffers[2] = {};
};
