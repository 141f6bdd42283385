/*
 * Wraps Crc32 for texts, bytes, streams and files, and computes Adler-32 on its own. The text form
 * replaces characters outside ASCII before summing, so it agrees with the byte form for pure ASCII
 * but can differ otherwise.
 */
#include "foundation/crypto/Hash.h"

#include <fmt/core.h>

#include <fstream>

#include "foundation/crypto/Crc32.h"
#include "foundation/extensions/StreamExtensions.h"
#include "foundation/log/Log.h"

uint32_t Hash::CRC32(std::string_view id) {
    uint32_t crc = Crc32::BeginHash();
    for (uint8_t byte : AsBytes(id)) {
        const bool continuesCharacter = (byte & 0xC0) == 0x80;
        // A UTF-8 "é" is C3 A9: C3 goes in as "?" and A9 is skipped. The cast keeps the expression
        // a uint8_t; an int would make the choice of AddHash ambiguous.
        if (!continuesCharacter) crc = Crc32::AddHash(crc, byte < 0x80 ? byte : uint8_t('?'));
    }
    return Crc32::FinalizeHash(crc);
}

uint32_t Hash::CRC32(ByteView bytes) {
    return Crc32::Compute(bytes);
}
uint32_t Hash::CRC32(std::istream& s) {
    return Crc32::Compute(s);
}

uint32_t Hash::CRC32File(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::ios::failure("Can't open " + path);
    return CRC32(file);
}

bool Hash::CheckFileCRC32(const std::string& path, uint32_t crc) {
    try {
        const uint32_t actual = CRC32File(path);
        if (actual != crc) Log::Error(fmt::format("File CRC32 error: {} {} VS {}", path, actual, crc));
        return actual == crc;
    } catch (const std::ios::failure&) {
        return false;
    }
}

int64_t Adler32::Compute(int64_t adler, ByteView buf) {
    constexpr uint32_t BASE = 65521;
    uint32_t s1 = adler & 0xFFFF;
    uint32_t s2 = adler >> 16 & 0xFFFF;
    for (uint8_t byte : buf) {
        // Reducing at each byte keeps both sums below 65521, so each fits its 16 bits. From 1, the
        // byte 97 makes both sums 98, giving 0x00620062.
        s1 = (s1 + byte) % BASE;
        s2 = (s2 + s1) % BASE;
    }
    return s2 << 16 | s1;
}

int64_t Adler32::Compute(int64_t adler, std::istream& buf) {
    const std::streampos start = buf.tellg();
    Extensions::ForEachChunk(buf, [&](ByteView chunk) { adler = Compute(adler, chunk); });
    // Reading to the end sets the fail bit, and seekg would do nothing while it is set.
    buf.clear();
    buf.seekg(start);
    return adler;
}
