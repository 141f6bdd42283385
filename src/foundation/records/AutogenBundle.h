// The class-id factory: from the id that the bundle or a polymorphic field holds, back to a record.
#pragma once

#include <span>

#include "foundation/records/Record.h"

// A request to a server, with its answer. The game has none so far.
class IRpcError {
public:
    virtual ~IRpcError() = default;
    virtual bool isOk() const = 0;
};

class IRpc {
public:
    virtual ~IRpc() = default;
    virtual int32_t getCode() const = 0;
    virtual IMetaStruct& getRequest() = 0;
    virtual IMetaStruct& getResponse() = 0;
    virtual const IRpcError* getError() const = 0;
    virtual void setError(std::unique_ptr<IRpcError> error) = 0;
};

// Each lookup gives null for what it does not know.
class AutogenBundle {
public:
    static std::unique_ptr<IMetaStruct> createById(uint32_t classId);
    static const RecordType* id2type(uint32_t classId);
    static std::unique_ptr<IRpc> createRpc(int32_t) { return nullptr; }

    static std::span<const RecordType* const> Types();
};
