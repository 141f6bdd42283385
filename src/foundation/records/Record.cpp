#include "foundation/records/Record.h"

bool RecordType::DerivesFrom(const RecordType& other) const {
    return this == &other || (Base && Base->DerivesFrom(other));
}

const RecordType& BaseMetaStruct::GetRecordType() const {
    static constexpr RecordType empty{
        .Name = "BaseMetaStruct",
        .Reset = [](IMetaStruct&) {},
        .SyncFields = [](IMetaStruct&, const MetaSyncContext&) {},
    };
    return empty;
}

uint32_t BaseMetaStruct::CLASS_ID() const {
    return GetRecordType().ClassId;
}
int32_t BaseMetaStruct::getFieldsCount() const {
    return GetRecordType().FieldsCount;
}
int32_t BaseMetaStruct::getWritableFieldsCount() const {
    return getFieldsCount();
}
void BaseMetaStruct::reset() {
    GetRecordType().Reset(*this);
}
void BaseMetaStruct::syncFields(const MetaSyncContext& ctx) {
    GetRecordType().SyncFields(*this, ctx);
}
