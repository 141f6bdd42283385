// The save file itself: an encoded DataSave under the save cipher, and nothing else. Nothing here throws.
#pragma once

#include <filesystem>
#include <string>

#include "core/save/PersistError.h"

struct DataSave;

class Persister {
public:
    using Path = std::filesystem::path;

    // Whenever the process dies, the file holds either the old save or the new one.
    static PersistError SaveToFile(const DataSave& data, const Path& filePath, const std::string& secret);
    static PersistError DoSaveToFile(const DataSave& data, const Path& filePath, const Path& filePathTmp,
                                     const std::string& secret);
    // A failed read leaves `data` partly filled.
    static PersistError LoadFromFile(DataSave& data, const Path& filePath, const std::string& secret);

    // Renames the file to "<name>.unreadable", with a number when that is taken. False when it stays where it is.
    static bool SetAside(const Path& filePath);
    // Deletes the temporary files of writes that were killed.
    static void RemoveLeftovers(const Path& filePath);
};
