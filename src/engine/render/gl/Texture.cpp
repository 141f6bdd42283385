/*
 * Creates a GL texture with a single level of fixed size, and fills and binds it; the constructor
 * and Upload() both leave it bound on unit 0.
 */
#include "engine/render/gl/Texture.h"

#include <GLES3/gl3.h>

Texture::Texture(int width, int height, Format format, const void* pixels)
    : _width(width), _height(height), _format(format) {
    glGenTextures(1, &_id);
    Bind();
    const GLenum storage = format == Format::Rgba ? GL_RGBA8 : format == Format::Red ? GL_R8 : GL_DEPTH_COMPONENT16;
    glTexStorage2D(GL_TEXTURE_2D, 1, storage, width, height);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Depth) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    if (pixels) Upload(0, 0, width, height, pixels);
}

Texture::~Texture() {
    glDeleteTextures(1, &_id);
}

void Texture::Upload(int x, int y, int width, int height, const void* pixels) {
    Bind();
    // Rows are packed without padding. A red texture 3 pixels wide has rows of 3 bytes, which GL's
    // default alignment of 4 would read as 4, skewing the rows after the first.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    const GLenum layout = _format == Format::Red ? GL_RED : GL_RGBA;
    glTexSubImage2D(GL_TEXTURE_2D, 0, x, y, width, height, layout, GL_UNSIGNED_BYTE, pixels);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, _id);
}
