// Lets a record store only some of its fields, behind a mask that says which. The game's own records are stored whole.
#pragma once

#include "foundation/records/codec/MetaIo.h"

struct BitfieldsContext {
    static constexpr int32_t MASK_HEADER_FIELDS_COUNT = 2;

    MetaSyncContext ctx;
    int64_t fields_mask = 0;  // bit i: field i is present
    int32_t curr_field_idx = -1;
    bool use_mask = ctx.IsMaskUsed();

    void SyncMaskHeader();
    void Advance() { ++curr_field_idx; }
    MetaSyncFieldOpts GetCurrentOpts() const;
    MetaSyncFieldOpts GetNextOpts();

    static int32_t GetDirtyFieldsCount(int64_t fieldsMask, int32_t fieldsCount);
    static void SetFieldDirty(int64_t& fieldsMask, int32_t fieldIndex);
    static bool IsFieldDirty(int64_t fieldsMask, int32_t fieldIndex);
};
