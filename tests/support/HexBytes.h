// Bytes written out as in a hex dump: "93 01 c3".
#pragma once

#include <sstream>

#include "foundation/extensions/ByteView.h"

inline ByteBuffer HexBytes(const std::string& text) {
    ByteBuffer bytes;
    std::istringstream stream(text);
    for (int byte; stream >> std::hex >> byte;) bytes.push_back(uint8_t(byte));
    return bytes;
}
