#include "engine/render/gl/VertexBuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/RenderStats.h"

VertexBuffer::VertexBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) {
        using enum VertexAttribute::Type;
        const GLenum type = attribute.type == Float ? GL_FLOAT : attribute.type == Byte ? GL_UNSIGNED_BYTE : GL_BYTE;
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, attribute.count, type, attribute.type != Float, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(attribute.offset));
    }
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices) {
    _indexCount = indices.size();
    if (indices.empty()) return;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(),
                 GL_STREAM_DRAW);
}

void VertexBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    RenderStats::Current().CountDraw(static_cast<int>(indexCount / 3));
}
