// Reads MessagePack values from bytes that may be damaged. It knows where each open array ends, so a read past a
// record's last field is DATA_MISSING, and fields that a newer version added are skipped.
#pragma once

#include <optional>

#include "foundation/records/codec/MetaIo.h"
#include "foundation/records/codec/MsgPackCode.h"

// The input is not MessagePack: an unknown byte, a length that the input cannot hold, or absurd nesting.
struct MsgPackFormatError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class MsgPackDataReader : public IDataReader {
public:
    static constexpr size_t MAX_DEPTH = 32;

    // The bytes must outlive the reader.
    explicit MsgPackDataReader(ByteView stream) { reset(stream); }
    void reset(ByteView stream);
    // Also drops every open array.
    void setPos(size_t pos);
    size_t Position() const { return _pos; }

    MetaIoError ReadI8(int8_t& v) override;
    MetaIoError ReadU8(uint8_t& v) override;
    MetaIoError ReadI16(int16_t& v) override;
    MetaIoError ReadU16(uint16_t& v) override;
    MetaIoError ReadI32(int32_t& v) override;
    MetaIoError ReadU32(uint32_t& v) override;
    MetaIoError ReadU64(uint64_t& v) override;
    MetaIoError ReadI64(int64_t& v) override;
    MetaIoError ReadFloat(float& v) override;
    MetaIoError ReadBool(bool& v) override;
    MetaIoError ReadDouble(double& v) override;
    MetaIoError ReadString(std::string& v) override;
    MetaIoError ReadRaw(ByteBuffer& v, int32_t& vlen) override;
    MetaIoError ReadNil() override;
    MetaIoError BeginContainer() override;
    MetaIoError GetContainerSize(int32_t& size) override;
    MetaIoError EndContainer() override;

private:
    struct Header {
        MsgPackCode Code = MsgPackCode::Nil;
        uint64_t Value = 0;  // a sign-extended integer, the bits of a float, or a length
    };

    template <class T>
    MetaIoError ReadInteger(T& v, unsigned acceptedKinds);
    MetaIoError Next(unsigned acceptedKinds);
    MetaIoError RefuseLast() const;
    double LastAsDouble() const;

    Header DecodeHeader();
    uint64_t TakeBigEndian(size_t size);
    ByteView Take(uint64_t size);
    void CheckContainer(uint64_t elements, size_t depth) const;
    void SkipRefused();
    void SkipElements(uint64_t count, size_t depth);
    void SkipBody(Header header, size_t depth);

    ByteView _stream;
    size_t _pos = 0;
    Header _last;
    std::optional<Header> _refused;  // a value of the wrong kind whose body is still to be skipped
    std::vector<uint64_t> _left;     // the unread elements of each open array
};
