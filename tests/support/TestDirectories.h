// Where tests find the project, and somewhere to write.
#pragma once

#include <filesystem>
#include <string_view>

std::filesystem::path SourceDirectory();
std::filesystem::path BuildDirectory();

// A new empty directory that is removed with all that it holds.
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
