/*
 * Decodes one value per call from a byte view. Each public read goes through Next, which checks
 * the count of the open array, decodes a header and compares its kind with what the caller
 * accepts; the caller then converts _last or takes the body that follows. Failures come in two
 * forms: a returned MetaIoError lets the caller carry on, while MsgPackFormatError means that the
 * rest of the bytes cannot be followed. _pos, _left and _refused must change together, which is
 * why setPos clears the state that belongs to the old position.
 */
#include "foundation/records/codec/MsgPackDataReader.h"

#include <fmt/core.h>

#include <algorithm>
#include <bit>

#include "foundation/extensions/TextExtensions.h"
#include "foundation/records/codec/Meta.h"

using enum MsgPackCode;

namespace {

// What a read accepts, as a set of bits.
enum Kind : unsigned { NIL = 1, BOOL = 2, INT32 = 4, INT64 = 8, REAL = 16, RAW = 32, ARRAY = 64, MAP = 128 };

// PayloadSize counts the big-endian bytes after the code byte: the number itself, or the length of
// a raw, array or map. It is 0 where the code byte says it all.
struct CodeInfo {
    std::string_view Name;
    Kind Holds;
    size_t PayloadSize = 0;
    bool IsSigned = false;
};

// The kind follows the encoded width, not the sign or the size of the value: UInt32 is INT32, and
// a 5 sent as UInt64 is still INT64.
CodeInfo Describe(MsgPackCode code) {
    switch (code) {
        case PositiveFixNum: return {"PositiveFixNum", INT32};
        case NegativeFixNum: return {"NegativeFixNum", INT32, 0, true};
        case FixMap: return {"FixMap", MAP};
        case FixArray: return {"FixArray", ARRAY};
        case FixRaw: return {"FixRaw", RAW};
        case Nil: return {"Nil", NIL};
        case False: return {"False", BOOL};
        case True: return {"True", BOOL};
        case Float: return {"Float", REAL, 4};
        case Double: return {"Double", REAL, 8};
        case UInt8: return {"UInt8", INT32, 1};
        case UInt16: return {"UInt16", INT32, 2};
        case UInt32: return {"UInt32", INT32, 4};
        case UInt64: return {"UInt64", INT64, 8};
        case Int8: return {"Int8", INT32, 1, true};
        case Int16: return {"Int16", INT32, 2, true};
        case Int32: return {"Int32", INT32, 4, true};
        case Int64: return {"Int64", INT64, 8, true};
        case Raw16: return {"Raw16", RAW, 2};
        case Raw32: return {"Raw32", RAW, 4};
        case Array16: return {"Array16", ARRAY, 2};
        case Array32: return {"Array32", ARRAY, 4};
        case Map16: return {"Map16", MAP, 2};
        case Map32: return {"Map32", MAP, 4};
    }
    // DecodeHeader casts raw bytes to the enum, so a byte with no code of its own ends up here.
    throw MsgPackFormatError(fmt::format("Unknown MessagePack code {:#04x}", uint8_t(code)));
}

// Moves the sign bit up to bit 63, then shifts back arithmetically: 0xE0 of size 1 becomes -32.
// The size must be 1 to 8, since 0 would shift by 64.
uint64_t SignExtend(uint64_t value, size_t size) {
    const size_t unusedBits = 64 - 8 * size;
    return int64_t(value << unusedBits) >> unusedBits;
}

}  // namespace

void MsgPackDataReader::reset(ByteView stream) {
    _stream = stream;
    setPos(0);
}

// The clamp keeps _pos within the stream, so that "_stream.size() - _pos" cannot wrap below zero
// elsewhere.
void MsgPackDataReader::setPos(size_t pos) {
    _pos = std::min(pos, _stream.size());
    _last = {};
    _refused.reset();
    _left.clear();
}

// Sets v to 0 on failure, whereas the float, string and raw reads leave the caller's value as it
// was.
template <class T>
MetaIoError MsgPackDataReader::ReadInteger(T& v, unsigned acceptedKinds) {
    const MetaIoError error = Next(acceptedKinds);
    v = T(error == MetaIoError::NONE ? _last.Value : 0);
    return error;
}

MetaIoError MsgPackDataReader::ReadI8(int8_t& v) {
    return ReadInteger(v, INT32);
}
MetaIoError MsgPackDataReader::ReadU8(uint8_t& v) {
    return ReadInteger(v, INT32);
}
MetaIoError MsgPackDataReader::ReadI16(int16_t& v) {
    return ReadInteger(v, INT32);
}
MetaIoError MsgPackDataReader::ReadU16(uint16_t& v) {
    return ReadInteger(v, INT32);
}
MetaIoError MsgPackDataReader::ReadI32(int32_t& v) {
    return ReadInteger(v, INT32);
}
MetaIoError MsgPackDataReader::ReadU32(uint32_t& v) {
    return ReadInteger(v, INT32);
}
// Takes the narrow kinds too, because the writer picks the shortest form: a 64-bit 5 is stored as
// a single INT32 byte.
MetaIoError MsgPackDataReader::ReadU64(uint64_t& v) {
    return ReadInteger(v, INT32 | INT64);
}
MetaIoError MsgPackDataReader::ReadI64(int64_t& v) {
    return ReadInteger(v, INT32 | INT64);
}
// Integers are accepted as well, and a nonzero one reads as true.
MetaIoError MsgPackDataReader::ReadBool(bool& v) {
    return ReadInteger(v, BOOL | INT32);
}
MetaIoError MsgPackDataReader::ReadNil() {
    return Next(NIL);
}

MetaIoError MsgPackDataReader::ReadFloat(float& v) {
    const MetaIoError error = Next(INT32 | REAL);
    if (error == MetaIoError::NONE) v = float(LastAsDouble());
    return error;
}

MetaIoError MsgPackDataReader::ReadDouble(double& v) {
    const MetaIoError error = Next(INT32 | INT64 | REAL);
    if (error == MetaIoError::NONE) v = LastAsDouble();
    return error;
}

MetaIoError MsgPackDataReader::ReadString(std::string& v) {
    const MetaIoError error = Next(RAW);
    if (error == MetaIoError::NONE) v = Extensions::RepairUtf8(AsText(Take(_last.Value)));
    return error;
}

// The buffer grows but never shrinks, so vlen is the real length: 4 bytes read into a buffer of 10
// leave its size at 10 and the last 6 bytes stale.
MetaIoError MsgPackDataReader::ReadRaw(ByteBuffer& v, int32_t& vlen) {
    if (MetaIoError error = Next(RAW); error != MetaIoError::NONE) return error;
    const ByteView bytes = Take(_last.Value);
    v.resize(std::max(v.size(), bytes.size()));
    std::ranges::copy(bytes, v.begin());
    vlen = int32_t(bytes.size());
    return MetaIoError::NONE;
}

// Next has already counted the array as one element of its parent; the pushed count is for its own
// elements.
MetaIoError MsgPackDataReader::BeginContainer() {
    if (MetaIoError error = Next(ARRAY); error != MetaIoError::NONE) return error;
    CheckContainer(_last.Value, _left.size());
    _left.push_back(_last.Value);
    return MetaIoError::NONE;
}

// Looks at the last header decoded by Next, so call it straight after BeginContainer: reading an
// integer first makes it fail with TYPE_DONT_MATCH.
MetaIoError MsgPackDataReader::GetContainerSize(int32_t& size) {
    if (Describe(_last.Code).Holds != ARRAY) return RefuseLast();
    size = int32_t(_last.Value);
    return MetaIoError::NONE;
}

MetaIoError MsgPackDataReader::EndContainer() {
    if (_left.empty()) return MetaIoError::ARRAY_STACK_IS_EMPTY;
    // The body of a refused value lies before the unread elements and is already counted off, so
    // it has to go first. With 3 of 5 fields read, two more are then skipped.
    SkipRefused();
    SkipElements(_left.back(), _left.size());
    _left.pop_back();
    return MetaIoError::NONE;
}

// A refused value still counts as one element and is skipped whole, so the fields after an optional one stay in step.
MetaIoError MsgPackDataReader::Next(unsigned acceptedKinds) {
    // Tested before any byte is consumed, so that a missing field does not eat the parent's next
    // element.
    if (!_left.empty() && _left.back() == 0) return MetaIoError::DATA_MISSING;
    SkipRefused();
    // Only input that ends between values gives FAIL_READ; a value cut in the middle throws from
    // Take.
    if (_pos == _stream.size()) return MetaIoError::FAIL_READ;
    _last = DecodeHeader();
    if (!_left.empty()) --_left.back();
    if (Describe(_last.Code).Holds & acceptedKinds) return MetaIoError::NONE;
    _refused = _last;
    return RefuseLast();
}

// Only logs and picks the error. Next itself sets _refused, as GetContainerSize has no body to
// skip.
MetaIoError MsgPackDataReader::RefuseLast() const {
    Meta::Hooks().LogWarn(fmt::format("Got type: {}", Describe(_last.Code).Name));
    return MetaIoError::TYPE_DONT_MATCH;
}

// The sign must come from the code: 64 set bits are -1 after Int8 but about 1.8e19 after UInt64.
double MsgPackDataReader::LastAsDouble() const {
    if (_last.Code == Float) return std::bit_cast<float>(uint32_t(_last.Value));
    if (_last.Code == Double) return std::bit_cast<double>(_last.Value);
    return Describe(_last.Code).IsSigned ? double(int64_t(_last.Value)) : double(_last.Value);
}

MsgPackDataReader::Header MsgPackDataReader::DecodeHeader() {
    const uint64_t first = TakeBigEndian(1);
    // Must return before the general path, where a payload size of 0 would reach SignExtend.
    if (first >= uint8_t(NegativeFixNum)) return {NegativeFixNum, SignExtend(first, 1)};
    if (first < uint8_t(Nil)) {
        // Ordered from the highest base down, so the first match is the right one: 0x93 is below
        // FixRaw but not below FixArray, which gives an array of 3.
        for (MsgPackCode code : {FixRaw, FixArray, FixMap, PositiveFixNum}) {
            if (first >= uint8_t(code)) return {code, first - uint8_t(code)};
        }
    }
    const auto code = MsgPackCode(first);
    // True has no payload, so without this line its value would be 0, like that of False.
    if (code == True) return {code, 1};
    const CodeInfo info = Describe(code);
    const uint64_t payload = TakeBigEndian(info.PayloadSize);
    return {code, info.IsSigned ? SignExtend(payload, info.PayloadSize) : payload};
}

// Bytes 01 2C give 1 * 256 + 44 = 300; size 0 gives 0.
uint64_t MsgPackDataReader::TakeBigEndian(size_t size) {
    uint64_t value = 0;
    for (uint8_t byte : Take(size)) value = value << 8 | byte;
    return value;
}

// Returns a view into the stream, not a copy. Comparing with the bytes left avoids a sum that
// could overflow.
ByteView MsgPackDataReader::Take(uint64_t size) {
    if (size > _stream.size() - _pos) throw MsgPackFormatError("A value is cut short");
    _pos += size;
    return _stream.subspan(_pos - size, size);
}

// An element takes at least one byte, so a larger count is false and is rejected before anything
// loops over it. The depth limit also bounds the recursion of SkipBody.
void MsgPackDataReader::CheckContainer(uint64_t elements, size_t depth) const {
    if (elements > _stream.size() - _pos) throw MsgPackFormatError("More elements than there are bytes left");
    if (depth >= MAX_DEPTH) throw MsgPackFormatError("Nested too deeply");
}

// Clears _refused before skipping, so the same body cannot be skipped twice.
void MsgPackDataReader::SkipRefused() {
    if (auto refused = std::exchange(_refused, std::nullopt)) SkipBody(*refused, _left.size());
}

void MsgPackDataReader::SkipElements(uint64_t count, size_t depth) {
    for (; count > 0 && _pos < _stream.size(); --count) SkipBody(DecodeHeader(), depth);
}

// DecodeHeader has already consumed numbers whole, so only raws and containers have a body left. A
// map of 3 pairs is 6 elements.
void MsgPackDataReader::SkipBody(Header header, size_t depth) {
    const Kind kind = Describe(header.Code).Holds;
    if (kind == RAW) Take(header.Value);
    if (kind == ARRAY || kind == MAP) {
        const uint64_t elements = kind == MAP ? 2 * header.Value : header.Value;
        CheckContainer(elements, depth);
        SkipElements(elements, depth + 1);
    }
}
