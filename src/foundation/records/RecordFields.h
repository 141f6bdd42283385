// Walks the fields of a record, for code that works on records of every type: the codec and the packer.
#pragma once

#include <type_traits>
#include <utility>

#include "foundation/records/Record.h"

template <class T>
inline constexpr bool HasBaseRecord = !std::is_same_v<typename T::BaseRecord, BaseMetaStruct>;

template <int Offset, class T, class Visitor>
void VisitFieldOnLine(T& record, Visitor& visit) {
    if constexpr (requires { record.VisitField(RecordLine<Offset>(), visit); }) {
        record.VisitField(RecordLine<Offset>(), visit);
    }
}

// Calls `visit(name, field, options)` in stored order.
template <class T, class Visitor>
void ForEachField(T& record, Visitor&& visit) {
    if constexpr (HasBaseRecord<T>) ForEachField<typename T::BaseRecord>(record, visit);
    [&]<int... Offsets>(std::integer_sequence<int, Offsets...>) {
        (VisitFieldOnLine<Offsets>(record, visit), ...);
    }
    (std::make_integer_sequence<int, MAX_RECORD_LINES>());
}
