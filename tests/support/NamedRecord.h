// A config record with its id and alias, as a bundle of a test holds it.
#pragma once

#include <cstdint>

template <class T>
T Named(uint32_t id, const char* alias) {
    T record;
    record.id = id;
    record.strid = alias;
    return record;
}
