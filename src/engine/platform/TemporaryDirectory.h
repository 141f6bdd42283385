// A new empty directory that is removed with all that it holds.
#pragma once

#include <filesystem>
#include <string_view>

class TemporaryDirectory {
public:
    TemporaryDirectory();
    ~TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;

    const std::filesystem::path& Path() const { return _path; }
    void Write(const std::filesystem::path& file, std::string_view bytes) const;

private:
    std::filesystem::path _path;
};
