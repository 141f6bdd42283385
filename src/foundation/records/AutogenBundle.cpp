#include "foundation/records/AutogenBundle.h"

#include "foundation/records/RecordList.h"
#include "foundation/records/codec/RecordDefinition.h"

FOR_EACH_RECORD(DEFINE_RECORD)
DEFINE_RECORD(DataReservedFlags)  // never travels with a class id, so the list leaves it out

std::span<const RecordType* const> AutogenBundle::Types() {
#define TYPE_OF(Name) &RecordTypeOf<Name>(),
    static const RecordType* const types[] = {FOR_EACH_RECORD(TYPE_OF)};
#undef TYPE_OF
    return types;
}

const RecordType* AutogenBundle::id2type(uint32_t classId) {
    for (const RecordType* type : Types()) {
        if (type->ClassId == classId) return type;
    }
    return nullptr;
}

std::unique_ptr<IMetaStruct> AutogenBundle::createById(uint32_t classId) {
    const RecordType* type = id2type(classId);
    return type ? type->Create() : nullptr;
}
