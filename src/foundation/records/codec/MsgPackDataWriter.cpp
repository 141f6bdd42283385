/*
 * Encodes each value in the shortest form that its type allows and appends it to the caller's
 * buffer. Scalars and raws are written first and then counted by decSpace, while BeginContainer
 * counts first and writes nothing if its parent is full. An array's length goes out in its header,
 * so the caller must know it beforehand, and EndContainer merely checks the count. The buffer is
 * held by pointer and must outlive its use here.
 */
#include "foundation/records/codec/MsgPackDataWriter.h"

#include <bit>
#include <utility>

using enum MsgPackCode;

void MsgPackDataWriter::reset(ByteBuffer& stream) {
    _stream = &stream;
    _space = {1};
}

// Tries ranges from narrow to wide: -32 is one byte, -33 needs Int8 and 128 needs Int16. Negative
// values keep their two's complement bytes.
MetaIoError MsgPackDataWriter::WriteI64(int64_t v) {
    if (v >= -32 && v <= 127) return PutFixNum(uint8_t(v));
    if (std::in_range<int8_t>(v)) return PutValue(Int8, v, 1);
    if (std::in_range<int16_t>(v)) return PutValue(Int16, v, 2);
    if (std::in_range<int32_t>(v)) return PutValue(Int32, v, 4);
    return PutValue(Int64, v, 8);
}

MetaIoError MsgPackDataWriter::WriteU64(uint64_t v) {
    if (v <= 127) return PutFixNum(uint8_t(v));
    if (std::in_range<uint8_t>(v)) return PutValue(UInt8, v, 1);
    if (std::in_range<uint16_t>(v)) return PutValue(UInt16, v, 2);
    if (std::in_range<uint32_t>(v)) return PutValue(UInt32, v, 4);
    return PutValue(UInt64, v, 8);
}

MetaIoError MsgPackDataWriter::WriteFloat(float v) {
    return PutValue(Float, std::bit_cast<uint32_t>(v), 4);
}
MetaIoError MsgPackDataWriter::WriteDouble(double v) {
    return PutValue(Double, std::bit_cast<uint64_t>(v), 8);
}
MetaIoError MsgPackDataWriter::WriteBool(bool v) {
    return PutValue(v ? True : False);
}
MetaIoError MsgPackDataWriter::WriteNil() {
    return PutValue(Nil);
}

// Up to 31 bytes, the length fits in the code byte; 32 takes Raw16 with the length bytes 00 20.
MetaIoError MsgPackDataWriter::WriteRaw(ByteView v) {
    if (v.size() < 32) {
        _stream->push_back(uint8_t(FixRaw) + v.size());
    } else if (std::in_range<uint16_t>(v.size())) {
        Put(Raw16, v.size(), 2);
    } else {
        Put(Raw32, v.size(), 4);
    }
    _stream->insert(_stream->end(), v.begin(), v.end());
    return decSpace();
}

MetaIoError MsgPackDataWriter::BeginContainer(int32_t len) {
    if (MetaIoError error = decSpace(); error != MetaIoError::NONE) return error;
    _space.push_back(len);
    if (len < 16) {
        _stream->push_back(uint8_t(FixArray) + len);
    } else if (std::in_range<uint16_t>(len)) {
        Put(Array16, len, 2);
    } else {
        Put(Array32, len, 4);
    }
    return MetaIoError::NONE;
}

// The level is closed even when slots are left, so the parent's count is current again after
// HAS_LEFT_SPACE.
MetaIoError MsgPackDataWriter::EndContainer() {
    if (_space.size() <= 1) return MetaIoError::ARRAY_STACK_IS_EMPTY;
    const int32_t left = _space.back();
    _space.pop_back();
    return left == 0 ? MetaIoError::NONE : MetaIoError::HAS_LEFT_SPACE;
}

// One level means that just the root remains; an array still open fails here.
MetaIoError MsgPackDataWriter::End() {
    return _space.size() == 1 ? MetaIoError::NONE : MetaIoError::ARRAY_STACK_IS_EMPTY;
}

// Emits the highest byte first, matching TakeBigEndian in the reader: 300 in 2 bytes is 01 2C.
void MsgPackDataWriter::Put(MsgPackCode code, uint64_t payload, int payloadSize) {
    _stream->push_back(uint8_t(code));
    for (int i = payloadSize - 1; i >= 0; --i) _stream->push_back(uint8_t(payload >> (8 * i)));
}

MetaIoError MsgPackDataWriter::PutValue(MsgPackCode code, uint64_t payload, int payloadSize) {
    Put(code, payload, payloadSize);
    return decSpace();
}

MetaIoError MsgPackDataWriter::PutFixNum(uint8_t value) {
    _stream->push_back(value);
    return decSpace();
}

// An array of 2 counts 2, 1, 0; a third value makes it -1 and fails. That drops the level, even
// the root, hence the check for an empty stack.
MetaIoError MsgPackDataWriter::decSpace() {
    if (_space.empty()) return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
    if (--_space.back() >= 0) return MetaIoError::NONE;
    _space.pop_back();
    return MetaIoError::NO_SPACE_LEFT_IN_ARRAY;
}
