/*
 * Hands out reusable buffers in turn from state held in RunScoped. A fourth TempBuffer::Get
 * returns the first buffer again, and a third TempStringBuffer::Get the first text, so a caller
 * must be done with one by then. Byte buffers grow but don't shrink.
 */
#include "foundation/extensions/TempBuffer.h"

#include <algorithm>
#include <array>

#include "engine/platform/RunScoped.h"

namespace {

template <class Buffer, size_t Count>
struct Rotation {
    std::array<Buffer, Count> Buffers;
    size_t Counter = 0;

    Buffer& Next() { return Buffers[Counter++ % Count]; }
};

struct ByteScratch : Rotation<ByteBuffer, 3> {
    ByteScratch() { Buffers.fill(ByteBuffer(512)); }
    size_t MaxSize = 0;
};

struct TextScratch : Rotation<std::string, 2> {};

}  // namespace

ByteBuffer& TempBuffer::Get(size_t size) {
    auto& scratch = RunScoped<ByteScratch>();
    ByteBuffer& buffer = scratch.Next();
    // A buffer may be longer than asked for, so callers must keep their own length.
    if (buffer.size() < size) {
        buffer.resize(size);
        scratch.MaxSize = std::max(scratch.MaxSize, size);
    }
    return buffer;
}

void TempBuffer::Cleanup() {
    for (ByteBuffer& buffer : RunScoped<ByteScratch>().Buffers) std::ranges::fill(buffer, 0);
}

size_t TempBuffer::StatsMaxBuf() {
    return RunScoped<ByteScratch>().MaxSize;
}

std::string& TempStringBuffer::Get() {
    std::string& text = RunScoped<TextScratch>().Next();
    text.clear();
    return text;
}

std::string TempStringBuffer::Concat(std::string_view s1, std::string_view s2, std::string_view s3,
                                     std::string_view s4) {
    // Takes a turn in the rotation and returns a copy. An argument must not view the text from the
    // Get before last, because that one is cleared here.
    return Get().append(s1).append(s2).append(s3).append(s4);
}
