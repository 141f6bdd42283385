// Builds any record from YAML, by its own field names. A mistake throws ContentError.
#pragma once

#include <map>
#include <unordered_map>

#include "engine/resources/Data.h"
#include "foundation/records/Record.h"

class RecordParser {
public:
    // The id of each alias.
    using Ids = std::map<std::string, uint32_t>;
    // Where each record, field and list element was written, by its address.
    using Places = std::unordered_map<const void*, const Data*>;

    RecordParser(const Ids& ids, Places& places) : _ids(ids), _places(places) {}

    // `typeName` names T or a record derived from it; with none it is a T.
    template <class T>
    std::shared_ptr<T> Parse(const Data& yaml, const Data* typeName) {
        return std::static_pointer_cast<T>(Parse(yaml, typeName, RecordTypeOf<T>()));
    }

    // Decimal, or hexadecimal after "0x".
    static uint32_t ReadNumber(const Data& yaml);

private:
    std::shared_ptr<IMetaStruct> Parse(const Data& yaml, const Data* typeName, const RecordType& base);

    template <class T>
    void ReadFields(T& record, const Data& yaml, bool namesType);
    template <class T>
    void Read(T& value, const Data& yaml);
    template <class T>
    void Read(std::vector<T>& list, const Data& yaml);
    template <class T>
    void Read(std::shared_ptr<T>& record, const Data& yaml);
    void Read(uint32_t& value, const Data& yaml);
    template <class T>
    void PlaceDefault(T& value, const Data& owner);

    const Ids& _ids;
    Places& _places;
};
