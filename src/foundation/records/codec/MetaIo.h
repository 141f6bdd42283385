// The contract between records and their storage: typed readers and writers, their errors, and the sync context.
#pragma once

#include <stdexcept>

#include "foundation/extensions/ByteView.h"
#include "foundation/records/Record.h"

enum class MetaIoError : int32_t {
    NONE = 0,
    NO_SPACE_LEFT_IN_ARRAY = 1,  // more values written than the array declared
    HAS_LEFT_SPACE = 2,          // fewer
    ARRAY_STACK_IS_EMPTY = 3,    // arrays opened and closed unevenly
    FAIL_READ = 4,               // the input ends where a value should start
    TYPE_DONT_MATCH = 5,         // a value of the wrong kind, or an unknown class id
    DATA_MISSING = 7,            // a read past the end of the open array
    GENERIC = 10,
};

std::string_view ToString(MetaIoError error);

// Carries an error out of a record's read or write.
struct MetaException : std::runtime_error {
    explicit MetaException(MetaIoError error);
    MetaIoError err;
};

// On failure a whole number or a bool is set to 0; any other output is left alone.
class IDataReader {
public:
    virtual ~IDataReader() = default;
    virtual MetaIoError ReadI8(int8_t& v) = 0;
    virtual MetaIoError ReadU8(uint8_t& v) = 0;
    virtual MetaIoError ReadI16(int16_t& v) = 0;
    virtual MetaIoError ReadU16(uint16_t& v) = 0;
    virtual MetaIoError ReadI32(int32_t& v) = 0;
    virtual MetaIoError ReadU32(uint32_t& v) = 0;
    virtual MetaIoError ReadU64(uint64_t& v) = 0;
    virtual MetaIoError ReadI64(int64_t& v) = 0;
    virtual MetaIoError ReadFloat(float& v) = 0;
    virtual MetaIoError ReadBool(bool& v) = 0;
    virtual MetaIoError ReadDouble(double& v) = 0;
    virtual MetaIoError ReadString(std::string& v) = 0;
    // Fills the first `vlen` bytes of `v`, which grows as needed and never shrinks.
    virtual MetaIoError ReadRaw(ByteBuffer& v, int32_t& vlen) = 0;
    virtual MetaIoError ReadNil() = 0;
    virtual MetaIoError BeginContainer() = 0;
    // The length of the array that was just opened.
    virtual MetaIoError GetContainerSize(int32_t& size) = 0;
    // Skips the elements that were not read.
    virtual MetaIoError EndContainer() = 0;
};

class IDataWriter {
public:
    virtual ~IDataWriter() = default;
    virtual MetaIoError WriteI8(int8_t v) = 0;
    virtual MetaIoError WriteU8(uint8_t v) = 0;
    virtual MetaIoError WriteI16(int16_t v) = 0;
    virtual MetaIoError WriteU16(uint16_t v) = 0;
    virtual MetaIoError WriteI32(int32_t v) = 0;
    virtual MetaIoError WriteU32(uint32_t v) = 0;
    virtual MetaIoError WriteI64(int64_t v) = 0;
    virtual MetaIoError WriteU64(uint64_t v) = 0;
    virtual MetaIoError WriteFloat(float v) = 0;
    virtual MetaIoError WriteBool(bool v) = 0;
    virtual MetaIoError WriteDouble(double v) = 0;
    virtual MetaIoError WriteString(std::string_view v) = 0;
    virtual MetaIoError WriteRaw(ByteView v) = 0;
    virtual MetaIoError BeginContainer(int32_t len) = 0;
    virtual MetaIoError EndContainer() = 0;
    virtual MetaIoError End() = 0;
    virtual MetaIoError WriteNil() = 0;
};

enum class MetaSyncContextOpts : uint32_t { NONE = 0, USE_MASK = 1 };

constexpr MetaSyncFieldOpts operator|(MetaSyncFieldOpts a, MetaSyncFieldOpts b) {
    return MetaSyncFieldOpts(uint32_t(a) | uint32_t(b));
}

constexpr bool HasOption(MetaSyncFieldOpts opts, MetaSyncFieldOpts option) {
    return (uint32_t(opts) & uint32_t(option)) != 0;
}

// Makes a record from its class id; null for an unknown one.
using RecordFactory = std::unique_ptr<IMetaStruct> (*)(uint32_t classId);

// Says which way `syncFields` works, and through what.
struct MetaSyncContext {
    bool is_read = false;
    IDataReader* reader = nullptr;
    IDataWriter* writer = nullptr;
    RecordFactory factory = nullptr;
    MetaSyncContextOpts opts = MetaSyncContextOpts::NONE;

    static MetaSyncContext NewForRead(RecordFactory factory, IDataReader& reader, MetaSyncContextOpts opts = {}) {
        return {true, &reader, nullptr, factory, opts};
    }
    static MetaSyncContext NewForWrite(IDataWriter& writer, MetaSyncContextOpts opts = {}) {
        return {false, nullptr, &writer, nullptr, opts};
    }

    bool CanReadField(MetaSyncFieldOpts field) const {
        return is_read && !HasOption(field, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool CanWriteField(MetaSyncFieldOpts field) const {
        return !is_read && !HasOption(field, MetaSyncFieldOpts::SKIP_NOT_IN_MASK);
    }
    bool IsMaskUsed() const { return opts == MetaSyncContextOpts::USE_MASK; }
};
