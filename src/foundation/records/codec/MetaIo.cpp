#include "foundation/records/codec/MetaIo.h"

std::string_view ToString(MetaIoError error) {
    switch (error) {
        case MetaIoError::NONE: return "NONE";
        case MetaIoError::NO_SPACE_LEFT_IN_ARRAY: return "NO_SPACE_LEFT_IN_ARRAY";
        case MetaIoError::HAS_LEFT_SPACE: return "HAS_LEFT_SPACE";
        case MetaIoError::ARRAY_STACK_IS_EMPTY: return "ARRAY_STACK_IS_EMPTY";
        case MetaIoError::FAIL_READ: return "FAIL_READ";
        case MetaIoError::TYPE_DONT_MATCH: return "TYPE_DONT_MATCH";
        case MetaIoError::DATA_MISSING: return "DATA_MISSING";
        case MetaIoError::GENERIC: break;
    }
    return "GENERIC";
}

MetaException::MetaException(MetaIoError error) : std::runtime_error(std::string(ToString(error))), err(error) {}
