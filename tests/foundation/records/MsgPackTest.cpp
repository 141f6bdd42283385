/*
 * Checks the records' MessagePack writer and reader against literal bytes given as hex. Tests of
 * single values go through two helpers that build a fresh writer or reader for one call, so the
 * rows of a table do not affect one another. The array tests keep one object alive, because the
 * count of elements still due carries over between calls. The reader reports trouble in two ways:
 * it returns a MetaIoError when the input is empty, an array is used up or a value has another
 * type, and it throws MsgPackFormatError when the bytes themselves are damaged.
 */
#include <gmock/gmock.h>

#include "foundation/records/codec/MsgPackDataReader.h"
#include "foundation/records/codec/MsgPackDataWriter.h"
#include "support/HexBytes.h"

using enum MetaIoError;

namespace {

// std::type_identity_t keeps the second parameter out of template deduction. Argument then comes
// from the member pointer alone, and a plain literal such as 1 converts to the float that
// WriteFloat takes.
template <class Argument>
ByteBuffer Written(MetaIoError (MsgPackDataWriter::*write)(Argument), std::type_identity_t<Argument> value) {
    ByteBuffer bytes;
    MsgPackDataWriter writer(bytes);
    EXPECT_EQ((writer.*write)(value), NONE);
    return bytes;
}

// The given value is what the variable holds before the read, and it comes back beside the error.
// Passing 5 therefore shows whether a refused read left it alone or overwrote it.
template <class T>
std::pair<MetaIoError, T> Read(MetaIoError (MsgPackDataReader::*read)(T&), const std::string& hex, T value = {}) {
    const ByteBuffer bytes = HexBytes(hex);
    MsgPackDataReader reader(bytes);
    const MetaIoError error = (reader.*read)(value);
    return {error, value};
}

using Reader = MsgPackDataReader;
using Writer = MsgPackDataWriter;
using testing::Pair;

TEST(MsgPack, IntegersTakeTheSmallestFormOfTheirOwnSignAndReadBack) {
    // One byte holds -32 to 127. Below that, -33 takes d0 and a signed byte: df is 223, and 223 -
    // 256 = -33. Going up, 128 skips to the 16-bit d1, since a signed byte ends at 127; the
    // shorter unsigned cc is not used for a signed value.
    const std::pair<int64_t, const char*> signedCases[] = {
        {127, "7f"},
        {128, "d1 00 80"},
        {-32, "e0"},
        {-33, "d0 df"},
        {-128, "d0 80"},
        {-129, "d1 ff 7f"},
        {32768, "d2 00 00 80 00"},
        {INT32_MIN, "d2 80 00 00 00"},
        {5000000000, "d3 00 00 00 01 2a 05 f2 00"},
    };
    for (const auto& [value, hex] : signedCases) {
        EXPECT_EQ(Written(&Writer::WriteI64, value), HexBytes(hex)) << value;
        EXPECT_THAT(Read(&Reader::ReadI64, hex), Pair(NONE, value));
    }
    // The same 128 takes two bytes here, cc 80, where the signed writer needed three.
    const std::pair<uint64_t, const char*> unsignedCases[] = {
        {127, "7f"},
        {128, "cc 80"},
        {256, "cd 01 00"},
        {65536, "ce 00 01 00 00"},
        {4294967295, "ce ff ff ff ff"},
        {4294967296, "cf 00 00 00 01 00 00 00 00"},
    };
    for (const auto& [value, hex] : unsignedCases) {
        EXPECT_EQ(Written(&Writer::WriteU64, value), HexBytes(hex)) << value;
        EXPECT_THAT(Read(&Reader::ReadU64, hex), Pair(NONE, value));
    }
}

TEST(MsgPack, FloatsKeepTheirWidthAndLengthsUseTheOlderHeaders) {
    EXPECT_EQ(Written(&Writer::WriteFloat, 1), HexBytes("ca 3f 80 00 00"));
    EXPECT_EQ(Written(&Writer::WriteDouble, 0.5), HexBytes("cb 3f e0 00 00 00 00 00 00"));
    EXPECT_EQ(Written(&Writer::BeginContainer, 15), HexBytes("9f"));
    EXPECT_EQ(Written(&Writer::BeginContainer, 16), HexBytes("dc 00 10"));
    EXPECT_EQ(Written(&Writer::BeginContainer, 65536), HexBytes("dd 00 01 00 00"));
    // The one-byte header holds lengths up to 31: a0 + 31 = bf. From 32 on the writer goes
    // straight to da with a 16-bit length, passing over the 8-bit d9, which the reader refuses
    // too.
    for (const auto& [length, header] : {std::pair(31, "bf"), {32, "da 00 20"}, {65536, "db 00 01 00 00"}}) {
        ByteBuffer expected = HexBytes(header);
        expected.resize(expected.size() + length, 'x');
        EXPECT_EQ(Written(&Writer::WriteString, std::string(length, 'x')), expected) << length;
    }
}

TEST(MsgPack, TheWriterCatchesMiscountedArrays) {
    ByteBuffer bytes;
    Writer writer(bytes);
    EXPECT_EQ(writer.EndContainer(), ARRAY_STACK_IS_EMPTY);
    writer.BeginContainer(2);
    writer.WriteNil();
    // An array left open makes End fail. EndContainer then reports that one of the two promised
    // elements is missing but closes the array all the same, which is why the second End succeeds.
    EXPECT_EQ(writer.End(), ARRAY_STACK_IS_EMPTY);
    EXPECT_EQ(writer.EndContainer(), HAS_LEFT_SPACE);
    EXPECT_EQ(writer.End(), NONE);
    EXPECT_EQ(writer.BeginContainer(0), NO_SPACE_LEFT_IN_ARRAY) << "the root holds one value";

    // reset makes the root ready for a new value but does not empty the buffer, so what follows is
    // appended.
    writer.reset(bytes);
    writer.BeginContainer(1);
    EXPECT_EQ(writer.WriteBool(true), NONE);
    EXPECT_EQ(writer.WriteBool(false), NO_SPACE_LEFT_IN_ARRAY);
    // 92 c0 is the first array with its nil, and 91 c3 c2 the second. The refused
    // BeginContainer(0) left no byte, while the surplus false was reported and still written as
    // c2.
    EXPECT_EQ(bytes, HexBytes("92 c0 91 c3 c2"));
}

TEST(MsgPack, ReadsAcceptNeighbouringKindsAndRefuseTheRest) {
    const std::string wide = "cf 00 00 00 00 00 00 00 07";
    // Integers are cut to the width asked for: 01 2c is 300, and 300 - 256 = 44. A bool looks at
    // the whole number, so 256 is true although its low byte is zero.
    EXPECT_THAT(Read(&Reader::ReadI32, "ce ff ff ff ff"), Pair(NONE, -1));
    EXPECT_THAT(Read(&Reader::ReadU8, "cd 01 2c"), Pair(NONE, 44));
    EXPECT_THAT(Read(&Reader::ReadU32, "ff"), Pair(NONE, 4294967295));
    EXPECT_THAT(Read(&Reader::ReadBool, "cd 01 00"), Pair(NONE, true));
    EXPECT_THAT(Read(&Reader::ReadFloat, "d0 df"), Pair(NONE, -33));
    EXPECT_THAT(Read(&Reader::ReadFloat, "cb 3f b9 99 99 99 99 99 9a"), Pair(NONE, 0.1f));
    EXPECT_THAT(Read(&Reader::ReadDouble, wide), Pair(NONE, 7));
    // The seven bytes are ñ (c3 b1), a stray ff, a question mark and an encoded surrogate (ed a0
    // 80). Each of the two invalid sequences turns into a single U+FFFD.
    EXPECT_THAT(Read(&Reader::ReadString, "a7 c3 b1 ff 3f ed a0 80"), Pair(NONE, "ñ\uFFFD?\uFFFD"));

    // The form decides here, not the value: 7 would fit an int32, but its 64-bit form is refused
    // by ReadI32 and ReadFloat and taken by ReadDouble. The nonzero starting values show that a
    // failed read resets its target.
    EXPECT_THAT(Read(&Reader::ReadI32, wide, 5), Pair(TYPE_DONT_MATCH, 0));
    EXPECT_THAT(Read(&Reader::ReadBool, "a0", true), Pair(TYPE_DONT_MATCH, false));
    EXPECT_THAT(Read(&Reader::ReadFloat, wide, 5.0f), Pair(TYPE_DONT_MATCH, 5));
    EXPECT_THAT(Read(&Reader::ReadI32, "", 5), Pair(FAIL_READ, 0));
}

TEST(MsgPack, DamagedValuesAreFormatErrors) {
    // In order: a byte the format leaves unused, the 8-bit string header, a 16-bit number cut
    // short, three bytes promised but two present, and a length of 4294967295 with one byte behind
    // it.
    for (const char* hex : {"c1", "d9 01 61", "cd 01", "a3 61 62", "db ff ff ff ff 61"}) {
        EXPECT_THROW(Read(&Reader::ReadString, hex), MsgPackFormatError) << hex;
    }
}

TEST(MsgPack, ClosingAnArraySkipsWhatWasNotReadAndCountsAsOneElement) {
    // [[1, {1: "a"}, [[2], 1.0]], 7], then 8
    const ByteBuffer bytes = HexBytes("92 93 01 81 01 a1 61 92 91 02 ca 3f 80 00 00 07 08");
    Reader reader(bytes);
    int32_t value = 0;
    reader.BeginContainer();
    reader.BeginContainer();
    reader.ReadI32(value);
    // One of three elements was read. Closing must step over the map and the nested arrays whole,
    // or the next read would land inside them instead of on the 7.
    EXPECT_EQ(reader.EndContainer(), NONE);
    EXPECT_EQ(reader.ReadI32(value), NONE);
    EXPECT_EQ(value, 7);
    // The inner array and the 7 use up the outer array's two elements. The 8 lies next in the
    // bytes but belongs to the root, so it can be read once the outer array is closed.
    EXPECT_EQ(reader.ReadI32(value), DATA_MISSING);
    reader.EndContainer();
    EXPECT_EQ(reader.ReadI32(value), NONE);
    EXPECT_EQ(value, 8);
}

}  // namespace
