// Indexed triangles on the GPU: sent anew each frame, or once and then drawn in many copies. Attributes take
// locations 0, 1, ... in order, and those of an instance buffer the locations after them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

// One input of a vertex shader. Bytes arrive as 0..1.
struct VertexAttribute {
    enum class Type { Float, Byte };

    Type type;
    int count;
    std::size_t offset;
};

// What each copy of an instanced draw reads: a stride and attributes, and the bytes of all copies of a frame.
class InstanceBuffer {
public:
    InstanceBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~InstanceBuffer();
    InstanceBuffer(const InstanceBuffer&) = delete;
    InstanceBuffer& operator=(const InstanceBuffer&) = delete;

    template <class Instance>
    void Upload(const std::vector<Instance>& instances) {
        UploadBytes(std::as_bytes(std::span(instances)));
    }

private:
    friend class VertexBuffer;
    void UploadBytes(std::span<const std::byte> bytes);

    std::size_t _stride;
    std::vector<VertexAttribute> _attributes;
    unsigned _buffer = 0;
};

class VertexBuffer {
public:
    VertexBuffer(std::size_t stride, std::initializer_list<VertexAttribute> attributes);
    ~VertexBuffer();
    VertexBuffer(const VertexBuffer&) = delete;
    VertexBuffer& operator=(const VertexBuffer&) = delete;

    enum class Use { EachFrame, Once };

    template <class Vertex>
    void Upload(const std::vector<Vertex>& vertices, std::span<const std::uint32_t> indices, Use use = Use::EachFrame) {
        UploadBytes(std::as_bytes(std::span(vertices)), indices, use);
    }

    // One draw call, counted in RenderStats; none when there is nothing to draw.
    void Draw(std::size_t firstIndex, std::size_t indexCount) const;
    void Draw() const { Draw(0, _indexCount); }
    // Copies `first` to `first + count` of the instance buffer, in one draw call.
    void DrawInstances(std::size_t firstIndex, std::size_t indexCount, const InstanceBuffer& instances,
                       std::size_t first, std::size_t count) const;

private:
    void UploadBytes(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, Use use);

    int _attributeCount;
    unsigned _layout = 0;
    unsigned _vertices = 0;
    unsigned _indices = 0;
    std::size_t _indexCount = 0;
};
