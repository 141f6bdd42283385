// Appends values to a buffer as MessagePack, and counts each array's slots to catch a record that miscounts its fields.
#pragma once

#include "foundation/records/codec/MetaIo.h"
#include "foundation/records/codec/MsgPackCode.h"

class MsgPackDataWriter : public IDataWriter {
public:
    explicit MsgPackDataWriter(ByteBuffer& stream) { reset(stream); }
    void reset(ByteBuffer& stream);

    MetaIoError WriteI8(int8_t v) override { return WriteI64(v); }
    MetaIoError WriteU8(uint8_t v) override { return WriteU64(v); }
    MetaIoError WriteI16(int16_t v) override { return WriteI64(v); }
    MetaIoError WriteU16(uint16_t v) override { return WriteU64(v); }
    MetaIoError WriteI32(int32_t v) override { return WriteI64(v); }
    MetaIoError WriteU32(uint32_t v) override { return WriteU64(v); }
    MetaIoError WriteI64(int64_t v) override;
    MetaIoError WriteU64(uint64_t v) override;
    MetaIoError WriteFloat(float v) override;
    MetaIoError WriteBool(bool v) override;
    MetaIoError WriteDouble(double v) override;
    MetaIoError WriteString(std::string_view v) override { return WriteRaw(AsBytes(v)); }
    MetaIoError WriteRaw(ByteView v) override;
    MetaIoError BeginContainer(int32_t len) override;
    MetaIoError EndContainer() override;
    MetaIoError End() override;
    MetaIoError WriteNil() override;

private:
    void Put(MsgPackCode code, uint64_t payload = 0, int payloadSize = 0);
    MetaIoError PutValue(MsgPackCode code, uint64_t payload = 0, int payloadSize = 0);
    MetaIoError PutFixNum(uint8_t value);
    MetaIoError decSpace();

    ByteBuffer* _stream = nullptr;
    std::vector<int32_t> _space;  // the slots left at each open level; the root has one
};
