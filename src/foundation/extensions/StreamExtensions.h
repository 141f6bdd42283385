// Moving bytes between streams and buffers. A stream is read from its position to its end; one that fails throws
// std::ios::failure. Each copy gives the number of bytes copied.
#pragma once

#include <exception>
#include <functional>
#include <iosfwd>

#include "foundation/extensions/ByteView.h"

namespace Extensions {

int32_t ForEachChunk(std::istream& src, const std::function<void(ByteView)>& take);
int32_t CopyToEx(std::istream& src, std::ostream& dest);
int32_t CopyToEx(ByteView src, std::ostream& dest);
// Appends.
int32_t CopyToEx(std::istream& src, ByteBuffer& dest);
inline void SetData(ByteBuffer& ms, ByteView data) {
    ms.assign(data.begin(), data.end());
}

// True for a std::system_error that says the disk, or the user's share of it, is full.
bool IsStorageFullException(const std::exception& e);
[[noreturn]] void SimulateStorageFullException();

}  // namespace Extensions
