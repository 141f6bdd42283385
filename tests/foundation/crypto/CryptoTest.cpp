/*
 * Checks AES encryption with a password-derived key, and the CRC and Adler checksums, against
 * fixed reference values. Data goes in as text, buffers, integers or streams, and a checksum must
 * come out the same however its input is split. Files are compared with an expected checksum too,
 * with a log line on a mismatch.
 */
#include <sstream>

#include "foundation/crypto/AES.h"
#include "foundation/crypto/Crc32.h"
#include "foundation/crypto/Hash.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {

const CipherSettings SETTINGS{"a salt of 16 ch.", "an iv of 16 char"};

TEST(Aes, AgreesWithTheOpensslCommand) {
    // The text and 15 zeros through `openssl enc -aes-128-cbc -nopad`, with the key from Python's pbkdf2_hmac.
    const std::string cipher = "1+jHaTXsaU6Gd/at5MixTyk+ez71ZeTJY3WMHZjHx9I=";
    EXPECT_EQ(AES::EncryptText("Seventeen bytes!!", "secret", SETTINGS), cipher);
    EXPECT_EQ(AES::DecryptText(cipher, "secret", SETTINGS), "Seventeen bytes!!");
    EXPECT_NE(AES::DecryptText(cipher, "wrong", SETTINGS), "Seventeen bytes!!");
}

TEST(Aes, PadsOnlyAPartialBlockAndKeepsThePadding) {
    // Zeros fill a partial last block and stay after decryption, so 17 bytes come back as 32.
    // Sizes 0 and 16 gain nothing.
    for (const auto& [size, padded] : {std::pair(0, 0), {16, 16}, {17, 32}, {20001, 20016}}) {
        std::stringstream plain(std::string(size, 'x')), cipher, back;
        EXPECT_EQ(AES::Encrypt(plain, cipher, "secret", SETTINGS), size);
        EXPECT_EQ(AES::Decrypt(cipher, back, "secret", SETTINGS), padded);
        EXPECT_EQ(back.str(), plain.str() + std::string(padded - size, '\0'));
    }
}

TEST(Aes, RefusesWhatItCannotWorkOn) {
    EXPECT_THROW(AES::Decrypt(ByteBuffer(17), "secret", SETTINGS), CryptographicError);
    EXPECT_THROW(AES::Encrypt(ByteBuffer(16), "secret", {"salt", "short iv"}), CryptographicError);
    EXPECT_THROW(AES::DecryptText("not base64!", "secret", SETTINGS), std::invalid_argument);
}

TEST(Checksums, GiveTheStandardCheckValuesHoweverTheyAreFed) {
    EXPECT_EQ(Hash::CRC32("123456789"), 0xCBF43926);
    EXPECT_EQ(Hash::CRC20(AsBytes("123456789")), 0x43926);
    EXPECT_EQ(Hash::CRC32("año"), Hash::CRC32("a?o"));
    EXPECT_EQ(Crc32::Compute(AsBytes("123456789"), Crc32::DefaultSeed, 0x82F63B78), 0xE3069283) << "CRC-32C";
    // The integers go in low byte first, so 0x34333231 reads as "1234" and 0x3635 as "56".
    EXPECT_EQ(Crc32::FinalizeHash(Crc32::AddHash(Crc32::AddHash(Crc32::BeginHash(), 0x34333231u), int16_t(0x3635))),
              Hash::CRC32("123456"));

    Crc32 pieces;
    pieces.HashCore(AsBytes("1234"));
    pieces.HashCore(AsBytes("56789"));
    EXPECT_THAT(pieces.HashFinal(), ElementsAre(0xCB, 0xF4, 0x39, 0x26));

    std::istringstream stream("--123456789");
    stream.seekg(2);
    EXPECT_EQ(Adler32::Compute(1, stream), 0x091E01DE);
    // No second seek is needed, since the Adler sum puts the stream back to where it began
    // reading, after the two dashes.
    EXPECT_EQ(Hash::CRC32(stream), 0xCBF43926);
}

TEST(Checksums, AFileThatDiffersIsLoggedAndAMissingOneIsNot) {
    LogWatcher log;
    const TemporaryDirectory directory;
    directory.Write("file", "123456789");
    EXPECT_TRUE(Hash::CheckFileCRC32(directory.Path() / "file", 0xCBF43926));
    EXPECT_FALSE(Hash::CheckFileCRC32(directory.Path() / "file", 1));
    // The checksum of no data is 0, so a missing file is not treated as an empty one.
    EXPECT_FALSE(Hash::CheckFileCRC32(directory.Path() / "missing", 0));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(testing::HasSubstr("file 3421780262 VS 1")));
}

}  // namespace
