/*
 * Turns the outcome of a save or load into text for the log.
 */
#include "core/save/PersistError.h"

#include <fmt/format.h>

#include "engine/resources/EnumNames.h"

// The names follow the order of PersistCode; a new code needs its name at the same position.
ENUM_NAMES(PersistCode, "OK", "DATA_ERR", "IO_ERR", "IO_ERR_DISK_FULL", "NO_FILE", "NOT_READY", "NO_SECRET");

std::string PersistError::ToString() const {
    return IsOk() ? fmt::format("OK, {} bytes", Bytes) : fmt::format("{}({})", EnumName(Code), Description);
}
