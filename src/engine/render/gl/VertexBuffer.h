#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// One input of a vertex shader. Bytes arrive as 0..1, signed bytes as -1..1.
struct VertexAttribute {
    enum class Type { Float, Byte, SignedByte };

    Type type;
    int count;
    std::size_t offset;
};

// Indexed triangles that are sent to the GPU anew each frame. Attributes take locations 0, 1, ... in order.
class VertexBuffer {
public:
    VertexBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices);
    }

    // One draw call, counted in RenderStats; none when there is nothing to draw.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void Draw() const { Draw(0, _indexCount); }

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices);

    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    std::size_t _indexCount = 0;
};
