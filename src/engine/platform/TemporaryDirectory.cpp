/*
 * Makes a uniquely named directory under the system's temporary path and deletes it with its
 * owner.
 */
#include "engine/platform/TemporaryDirectory.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = fs::temp_directory_path() / "lanternfall-XXXXXX";
    // mkdtemp fills in the X's in place, so afterwards `pattern` is the real path.
    if (!mkdtemp(pattern.data())) throw std::system_error(errno, std::generic_category(), pattern);
    _path = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // Taking an error code keeps the destructor from throwing.
    std::error_code ignored;
    fs::remove_all(_path, ignored);
}

void TemporaryDirectory::Write(const fs::path& file, std::string_view bytes) const {
    fs::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << bytes;
}
