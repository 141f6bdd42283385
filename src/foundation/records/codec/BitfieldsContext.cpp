#include "foundation/records/codec/BitfieldsContext.h"

#include "foundation/records/codec/Meta.h"

namespace {

constexpr int32_t MASK_BITS = 64;

int64_t Bit(int32_t index) {
    return int64_t(uint64_t(1) << (uint32_t(index) % MASK_BITS));
}

}  // namespace

void BitfieldsContext::SyncMaskHeader() {
    if (!use_mask) return;
    Meta::ensure(ctx.is_read ? ctx.reader->ReadNil() : ctx.writer->WriteNil());
    Meta::Sync(ctx, fields_mask);
}

MetaSyncFieldOpts BitfieldsContext::GetCurrentOpts() const {
    const bool masked = use_mask && curr_field_idx < MASK_BITS && !IsFieldDirty(fields_mask, curr_field_idx);
    return masked ? MetaSyncFieldOpts::SKIP_NOT_IN_MASK : MetaSyncFieldOpts::NONE;
}

MetaSyncFieldOpts BitfieldsContext::GetNextOpts() {
    Advance();
    return GetCurrentOpts();
}

int32_t BitfieldsContext::GetDirtyFieldsCount(int64_t fieldsMask, int32_t fieldsCount) {
    int32_t count = 0;
    for (int32_t i = 0; i < fieldsCount; ++i) count += IsFieldDirty(fieldsMask, i);
    return count;
}

void BitfieldsContext::SetFieldDirty(int64_t& fieldsMask, int32_t fieldIndex) {
    fieldsMask |= Bit(fieldIndex);
}

bool BitfieldsContext::IsFieldDirty(int64_t fieldsMask, int32_t fieldIndex) {
    return (fieldsMask & Bit(fieldIndex)) != 0;
}
