// The save cipher: AES-128-CBC under a key derived from a password (PBKDF2, HMAC-SHA1, 1000 rounds). The last block is
// filled with zeros, which deciphering keeps; a wrong password gives wrong bytes, not an error.
#pragma once

#include <iosfwd>
#include <stdexcept>
#include <string>

#include "foundation/extensions/ByteView.h"

// Settings of the build. A file opens only under the two that it was written with.
struct CipherSettings {
    std::string SaltKey;
    std::string VIKey;  // 16 bytes
};

struct CryptographicError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class AES {
public:
    static constexpr int32_t KeyLength = 128;

    static ByteBuffer Encrypt(ByteView plain, std::string_view password, const CipherSettings& settings);
    // Throws CryptographicError unless it is given whole blocks.
    static ByteBuffer Decrypt(ByteView cipher, std::string_view password, const CipherSettings& settings);

    // These take `src` from its position to its end, and give the number of plain bytes.
    static int32_t Encrypt(std::istream& src, std::ostream& dst, std::string_view password,
                           const CipherSettings& settings);
    static int32_t Decrypt(std::istream& src, std::ostream& dst, std::string_view password,
                           const CipherSettings& settings);

    // Text to Base64 and back, which loses trailing NULs. Bad Base64 throws std::invalid_argument.
    static std::string EncryptText(std::string_view value, std::string_view password, const CipherSettings& settings);
    static std::string DecryptText(std::string_view value, std::string_view password, const CipherSettings& settings);
};
