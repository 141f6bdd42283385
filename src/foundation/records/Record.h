// What every config and save record is made of. A record states each field once, with its default:
//
//     struct ConfBuffLevel : BaseMetaStruct {
//         RECORD(ConfBuffLevel, BaseMetaStruct);
//         FIELD(uint32_t, price) = 0;
//         OPTIONAL_FIELD(float, value) = 1;
//     };
//
// The fields are plain public members, and their order is the order of the stored bytes: add new ones at the end, as
// optional ones where older files must still read. A std::shared_ptr field is polymorphic: it may hold any record
// derived from its own. A new record also needs its name in RecordList.h.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct MetaSyncContext;

enum class MetaSyncFieldOpts : uint32_t {
    NONE = 0,
    SKIP_NOT_IN_MASK = 1,  // neither read nor written
    SKIP_OPTIONAL = 2,     // may be missing from the input
};

class IMetaStruct {
public:
    virtual ~IMetaStruct() = default;
    virtual uint32_t CLASS_ID() const = 0;
    virtual int32_t getFieldsCount() const = 0;
    virtual int32_t getWritableFieldsCount() const = 0;
    // Reads or writes every field, those of the base record first.
    virtual void syncFields(const MetaSyncContext& ctx) = 0;
    virtual void reset() = 0;
};

class IMetaCloneable {
public:
    virtual ~IMetaCloneable() = default;
    virtual void copy(const IMetaStruct& source) = 0;
    virtual std::unique_ptr<IMetaStruct> clone() const = 0;
};

// All that follows from a record's declaration, for code that meets the record only at run time.
struct RecordType {
    std::string_view Name;
    uint32_t ClassId = 0;
    int32_t FieldsCount = 0;
    const RecordType* Base = nullptr;
    std::unique_ptr<IMetaStruct> (*Create)() = nullptr;
    void (*Reset)(IMetaStruct&) = nullptr;
    void (*SyncFields)(IMetaStruct&, const MetaSyncContext&) = nullptr;

    // True for `other` itself too.
    bool DerivesFrom(const RecordType& other) const;
};

// Defined in codec/RecordDefinition.h, so that including a record does not compile its codec.
template <class T>
const RecordType& RecordTypeOf();

class BaseMetaStruct : public IMetaStruct {
public:
    uint32_t CLASS_ID() const override;
    int32_t getFieldsCount() const override;
    int32_t getWritableFieldsCount() const override;
    void reset() override;
    void syncFields(const MetaSyncContext& ctx) override;

    virtual const RecordType& GetRecordType() const;
};

// Each FIELD declares an overload of VisitField for its own line; RecordFields.h walks a record's lines in order.
template <int Offset>
struct RecordLine {};
inline constexpr int MAX_RECORD_LINES = 48;

#define RECORD(Name, Base)                                    \
    const RecordType& GetRecordType() const override {        \
        return RecordTypeOf<Name>();                          \
    }                                                         \
    void VisitField() = delete; /* hides the base record's */ \
    using BaseRecord = Base;                                  \
    static constexpr std::string_view RecordName = #Name;     \
    static constexpr int RecordStart = __LINE__

#define FIELD_WITH_OPTIONS(Type, name, options)                           \
    static_assert(__LINE__ - RecordStart < MAX_RECORD_LINES);             \
    template <class Visitor>                                              \
    void VisitField(RecordLine<__LINE__ - RecordStart>, Visitor& visit) { \
        visit(#name, name, options);                                      \
    }                                                                     \
    Type name

#define FIELD(Type, name) FIELD_WITH_OPTIONS(Type, name, MetaSyncFieldOpts::NONE)
// When it is missing, a whole number, enum or bool reads as 0; any other kind keeps its default.
#define OPTIONAL_FIELD(Type, name) FIELD_WITH_OPTIONS(Type, name, MetaSyncFieldOpts::SKIP_OPTIONAL)
