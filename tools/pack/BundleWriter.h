// Lays entries out as the bundle that Configs::Load reads.
#pragma once

#include "foundation/config/Configs.h"

class BundleWriter {
public:
    // Every record of the store, in its order.
    static ByteBuffer Pack(const Configs& store);

    // Under the record's own id and alias; compressed when that makes it smaller.
    void Add(const ConfBase& record);
    // `stored` goes in as it is.
    void AddEntry(uint32_t format, uint32_t id, uint32_t strid, uint32_t classId, ByteView stored);
    ByteBuffer Finish() const;

private:
    struct IndexEntry {
        uint32_t Format, Id, StrId, ClassId, Offset;
        int32_t Size;
    };

    std::vector<IndexEntry> _index;
    ByteBuffer _data;
};
