// Turns a record's declaration into its RecordType. One source file says DEFINE_RECORD(Name) for each record.
#pragma once

#include "foundation/crypto/Hash.h"
#include "foundation/records/RecordFields.h"
#include "foundation/records/codec/Meta.h"

// Supplies the functions that a RecordType points to, so code that holds a record as IMetaStruct
// can still create, reset and sync it.
template <class T>
struct RecordDefinition {
    static std::unique_ptr<IMetaStruct> Create() { return std::make_unique<T>(); }

    // The cast is unchecked: the record must really be a T. Assigning a new T restores the field
    // initialisers.
    static void Reset(IMetaStruct& record) { static_cast<T&>(record) = T(); }

    static void SyncFields(IMetaStruct& record, const MetaSyncContext& ctx) {
        ForEachField(static_cast<T&>(record),
                     [&](std::string_view, auto& field, MetaSyncFieldOpts opts) { Meta::Sync(ctx, field, opts); });
    }

    static RecordType Describe() {
        RecordType type{T::RecordName, Hash::CRC28(T::RecordName), 0, nullptr, Create, Reset, SyncFields};
        if constexpr (HasBaseRecord<T>) type.Base = &RecordTypeOf<typename T::BaseRecord>();
        T sample;
        // Counts by visiting a default instance, so the number follows the declaration.
        ForEachField(sample, [&](std::string_view, auto&, MetaSyncFieldOpts) { ++type.FieldsCount; });
        return type;
    }
};

// Built on the first call and then shared, which keeps the Base pointers valid.
template <class T>
const RecordType& RecordTypeOf() {
    static const RecordType type = RecordDefinition<T>::Describe();
    return type;
}

#define DEFINE_RECORD(Name) template const RecordType& RecordTypeOf<Name>();
