// How a read or a write of the save file ended.
#pragma once

#include <cstdint>
#include <string>

enum class PersistCode : int32_t { OK, DATA_ERR, IO_ERR, IO_ERR_DISK_FULL, NO_FILE, NOT_READY, NO_SECRET };

struct PersistError {
    PersistCode Code = PersistCode::OK;
    std::string Description = {};
    int64_t Bytes = 0;  // plain bytes written or consumed

    bool IsOk() const { return Code == PersistCode::OK; }
    operator PersistCode() const { return Code; }
    // "OK, 312 bytes" or "DATA_ERR(Data error: empty data)".
    std::string ToString() const;
};
