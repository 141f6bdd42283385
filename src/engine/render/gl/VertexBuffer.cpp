/*
 * Keeps vertices, indices and per-copy data in GL buffers and draws triangles from them. A
 * VertexBuffer's vertex array remembers its attribute pointers and index buffer, so a draw gets
 * them back by binding that one object. An InstanceBuffer has no vertex array of its own:
 * DrawInstances() points the locations after the vertex attributes at it just before drawing. Both
 * kinds of draw report their triangles to RenderStats.
 */
#include "engine/render/gl/VertexBuffer.h"

#include <GLES3/gl3.h>

#include "engine/render/gl/RenderStats.h"

namespace {

// The pointer refers to whichever buffer is bound to GL_ARRAY_BUFFER at this call, so the right
// one must be bound first. `offset` skips whole elements, and the attribute's own offset is added
// to it.
void Point(GLuint location, const VertexAttribute& attribute, std::size_t stride, std::size_t offset) {
    using enum VertexAttribute::Type;
    const GLenum type = attribute.type == Float ? GL_FLOAT : GL_UNSIGNED_BYTE;
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, attribute.count, type, attribute.type != Float, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset + attribute.offset));
}

}  // namespace

InstanceBuffer::InstanceBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes)
    : _stride(stride), _attributes(attributes) {
    glGenBuffers(1, &_buffer);
}

InstanceBuffer::~InstanceBuffer() {
    glDeleteBuffers(1, &_buffer);
}

void InstanceBuffer::UploadBytes(std::span<const std::byte> bytes) {
    if (bytes.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(), GL_STREAM_DRAW);
}

VertexBuffer::VertexBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes)
    : _attributeCount(static_cast<int>(attributes.size())) {
    glGenVertexArrays(1, &_layout);
    glGenBuffers(1, &_vertices);
    glGenBuffers(1, &_indices);
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
    GLuint location = 0;
    for (const VertexAttribute& attribute : attributes) Point(location++, attribute, stride, 0);
}

VertexBuffer::~VertexBuffer() {
    glDeleteVertexArrays(1, &_layout);
    glDeleteBuffers(1, &_vertices);
    glDeleteBuffers(1, &_indices);
}

void VertexBuffer::UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, Use use) {
    // Set even when there is nothing to upload, so that Draw() without arguments then draws
    // nothing although the old data stays in the buffers.
    _indexCount = indices.size();
    if (indices.empty()) return;
    const GLenum usage = use == Use::Once ? GL_STATIC_DRAW : GL_STREAM_DRAW;
    // The index buffer binding belongs to the vertex array. Without this line the indices below
    // would go to the buffer of whichever one was bound last.
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, _vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(vertices), vertices.data(), usage);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()), indices.data(), usage);
}

void VertexBuffer::Draw(std::size_t firstIndex, std::size_t indexCount) const {
    if (indexCount == 0) return;
    glBindVertexArray(_layout);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)));
    RenderStats::Current().CountDraw(static_cast<int>(indexCount / 3));
}

void VertexBuffer::DrawInstances(std::size_t firstIndex, std::size_t indexCount, const InstanceBuffer& instances,
                                 std::size_t first, std::size_t count) const {
    if (indexCount == 0 || count == 0) return;
    glBindVertexArray(_layout);
    glBindBuffer(GL_ARRAY_BUFFER, instances._buffer);
    // ES 3.0 has no base instance, so the attributes start at the first copy instead.
    auto location = static_cast<GLuint>(_attributeCount);
    for (const VertexAttribute& attribute : instances._attributes) {
        // With a stride of 64 bytes and a `first` of 10, the attributes start at byte 640. The
        // divisor of 1 moves them on once for each copy, not for each vertex.
        Point(location, attribute, instances._stride, first * instances._stride);
        glVertexAttribDivisor(location++, 1);
    }
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                            reinterpret_cast<const void*>(firstIndex * sizeof(std::uint32_t)),
                            static_cast<GLsizei>(count));
    RenderStats::Current().CountDraw(static_cast<int>(indexCount / 3 * count));
}
