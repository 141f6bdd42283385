// The game's checksums: CRC-32 of texts, bytes, streams and files, whole or cut to the width of an id.
#pragma once

#include <iosfwd>
#include <string>

#include "foundation/extensions/ByteView.h"

class Hash {
public:
    // A character outside ASCII counts as "?".
    static uint32_t CRC32(std::string_view id);
    static uint32_t CRC28(std::string_view id) { return CRC32(id) & MASK_28; }
    static uint32_t CRC20(std::string_view id) { return CRC32(id) & MASK_20; }

    static uint32_t CRC32(ByteView bytes);
    static uint32_t CRC28(ByteView bytes) { return CRC32(bytes) & MASK_28; }
    static uint32_t CRC20(ByteView bytes) { return CRC32(bytes) & MASK_20; }

    static uint32_t CRC32(std::istream& s);
    // Throws when the file cannot be read.
    static uint32_t CRC32File(const std::string& path);
    // Logs a mismatch; a file that cannot be read is just false.
    static bool CheckFileCRC32(const std::string& path, uint32_t crc);

private:
    static constexpr uint32_t MASK_28 = 0x0FFFFFFF;
    static constexpr uint32_t MASK_20 = 0x000FFFFF;
};

// Continues an Adler-32 checksum, which starts at 1.
class Adler32 {
public:
    static int64_t Compute(int64_t adler, ByteView buf);
    // Takes the rest of the stream, and then puts its position back.
    static int64_t Compute(int64_t adler, std::istream& buf);
};
