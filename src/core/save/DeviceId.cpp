#include "core/save/DeviceId.h"

#include <random>

#include "engine/platform/Files.h"
#include "foundation/log/Log.h"

std::string DeviceId::LoadOrCreate(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / "device_id";
    std::error_code error;
    if (const auto stored = Files::Read(file, &error)) {
        // An editor may have added a line break.
        if (std::string id = stored->substr(0, stored->find_first_of("\r\n")); !id.empty()) return id;
    } else if (error != std::errc::no_such_file_or_directory) {
        // A new id would lock the player out of a save that is perfectly good.
        Log::Error(fmt::format("Can't read {}: {}", file.string(), error.message()));
        return "";
    }

    // Not the game's generator: that one is seeded, and two devices must never share an id.
    std::random_device entropy;
    const std::string id = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    std::filesystem::create_directories(directory, error);
    error = Files::Replace(file, id);
    if (error) Log::Error(fmt::format("Can't write {}: {}", file.string(), error.message()));
    return error ? "" : id;
}
