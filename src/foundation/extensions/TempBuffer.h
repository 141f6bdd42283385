// Scratch space for short stretches of work on the main thread. What is handed out comes round again soon.
#pragma once

#include <string>

#include "foundation/extensions/ByteView.h"

// Three byte buffers in rotation.
class TempBuffer {
public:
    // At least `size` bytes long; what it held before is still there.
    static ByteBuffer& Get(size_t size = 0);
    // Zeroes all three.
    static void Cleanup();
    // The largest size to which one has had to grow.
    static size_t StatsMaxBuf();
};

// Two texts in rotation.
class TempStringBuffer {
public:
    // Emptied.
    static std::string& Get();
    static std::string Concat(std::string_view s1, std::string_view s2, std::string_view s3 = {},
                              std::string_view s4 = {});
};
