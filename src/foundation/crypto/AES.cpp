/*
 * Enciphers and deciphers buffers, streams and text with OpenSSL. The buffer forms copy their
 * input and let Transform rework the copy in place; the stream forms gather the whole source
 * first, and the text forms wrap the buffer forms in Base64. No state is kept between calls, so
 * each call derives its key anew.
 */
#include "foundation/crypto/AES.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

#include "foundation/extensions/StreamExtensions.h"

namespace {

constexpr size_t BLOCK_SIZE = 16;
constexpr int KEY_ROUNDS = 1000;

enum Direction { DECIPHER = 0, ENCIPHER = 1 };

void Require(bool condition, const char* message) {
    if (!condition) throw CryptographicError(message);
}

void Transform(ByteBuffer& blocks, Direction direction, std::string_view password, const CipherSettings& settings) {
    // OpenSSL takes the IV as a bare pointer and reads a full block from it, so a shorter one
    // would be read past its end.
    Require(settings.VIKey.size() == BLOCK_SIZE, "The cipher's IV must be 16 bytes long");
    Require(blocks.size() % BLOCK_SIZE == 0, "The input data is not a complete block");

    std::array<uint8_t, AES::KeyLength / 8> key;
    const ByteView salt = AsBytes(settings.SaltKey);
    Require(PKCS5_PBKDF2_HMAC_SHA1(password.data(), int(password.size()), salt.data(), int(salt.size()), KEY_ROUNDS,
                                   key.size(), key.data()),
            "The key could not be derived");

    const std::unique_ptr<EVP_CIPHER_CTX, void (*)(EVP_CIPHER_CTX*)> cipher(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    const uint8_t* iv = AsBytes(settings.VIKey).data();
    int written = 0;
    // With padding off, whole blocks give the same number of bytes back, so the buffer can be its
    // own output and no final call is needed. With it on, deciphering would hold back the last
    // block.
    Require(cipher && EVP_CipherInit_ex(cipher.get(), EVP_aes_128_cbc(), nullptr, key.data(), iv, direction) &&
                EVP_CIPHER_CTX_set_padding(cipher.get(), 0) &&
                EVP_CipherUpdate(cipher.get(), blocks.data(), &written, blocks.data(), int(blocks.size())),
            "The cipher failed");
}

std::string ToBase64(ByteView bytes) {
    // Four characters for every three bytes begun, plus the NUL that EVP_EncodeBlock writes: 16
    // bytes need 6 * 4 + 1 = 25. The call returns 24, so the resize drops the NUL.
    ByteBuffer text((bytes.size() + 2) / 3 * 4 + 1);
    text.resize(EVP_EncodeBlock(text.data(), bytes.data(), int(bytes.size())));
    return std::string(AsText(text));
}

ByteBuffer FromBase64(std::string_view text) {
    ByteBuffer bytes(text.size());
    const int size = EVP_DecodeBlock(bytes.data(), AsBytes(text).data(), int(text.size()));
    // EVP_DecodeBlock counts padding as zero bytes: 24 characters ending in "==" give 18, less 2
    // makes 16. Its error result, -1, is below any padding.
    const int padding = text.ends_with("==") ? 2 : text.ends_with('=');
    if (size < padding) throw std::invalid_argument("The text is not Base64");
    bytes.resize(size - padding);
    return bytes;
}

}  // namespace

ByteBuffer AES::Encrypt(ByteView plain, std::string_view password, const CipherSettings& settings) {
    ByteBuffer blocks(plain.begin(), plain.end());
    // Rounds up to whole blocks with zeros: 17 bytes become 32, while 16 stay 16.
    blocks.resize((plain.size() + BLOCK_SIZE - 1) / BLOCK_SIZE * BLOCK_SIZE);
    Transform(blocks, ENCIPHER, password, settings);
    return blocks;
}

ByteBuffer AES::Decrypt(ByteView cipher, std::string_view password, const CipherSettings& settings) {
    ByteBuffer blocks(cipher.begin(), cipher.end());
    Transform(blocks, DECIPHER, password, settings);
    return blocks;
}

int32_t AES::Encrypt(std::istream& src, std::ostream& dst, std::string_view password, const CipherSettings& settings) {
    ByteBuffer plain;
    const int32_t count = Extensions::CopyToEx(src, plain);
    Extensions::CopyToEx(Encrypt(plain, password, settings), dst);
    return count;
}

int32_t AES::Decrypt(std::istream& src, std::ostream& dst, std::string_view password, const CipherSettings& settings) {
    ByteBuffer cipher;
    Extensions::CopyToEx(src, cipher);
    return Extensions::CopyToEx(Decrypt(cipher, password, settings), dst);
}

std::string AES::EncryptText(std::string_view value, std::string_view password, const CipherSettings& settings) {
    return ToBase64(Encrypt(AsBytes(value), password, settings));
}

std::string AES::DecryptText(std::string_view value, std::string_view password, const CipherSettings& settings) {
    std::string text(AsText(Decrypt(FromBase64(value), password, settings)));
    // For NULs alone the search gives npos, and npos + 1 wraps to 0, so the whole text goes.
    text.erase(text.find_last_not_of('\0') + 1);
    return text;
}
