/*
 * Reads and writes whole files through POSIX descriptors that close themselves, and turns errno
 * into error codes. Replace depends on its order: write and flush the temporary, rename it, then
 * flush the directory.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <unistd.h>

namespace {
class Descriptor {
public:
    // The mode matters only when O_CREAT makes a new file. O_CLOEXEC keeps the descriptor out of
    // programs that the process starts.
    Descriptor(const std::filesystem::path& path, int flags) : _fd(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(_fd);
    }
    Descriptor(const Descriptor&) = delete;

    bool IsOpen() const { return _fd >= 0; }
    operator int() const { return _fd; }

private:
    int _fd;
};

std::error_code LastError() {
    // Callers build this result before their Descriptor closes, so closing cannot overwrite errno.
    return {errno, std::generic_category()};
}

std::error_code ReadAll(const std::filesystem::path& path, std::string& bytes) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) return LastError();
    char buffer[16384];
    // A count of 0 is the end of the file. A failure is -1, which enters the loop too: an
    // interrupted read is tried again, any other ends it.
    while (const ssize_t count = ::read(file, buffer, sizeof buffer)) {
        if (count > 0) {
            bytes.append(buffer, static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return {};
}

std::error_code WriteAndFlush(const std::filesystem::path& path, std::string_view bytes) {
    const Descriptor file(path, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) return LastError();
    while (!bytes.empty()) {
        const ssize_t count = ::write(file, bytes.data(), bytes.size());
        if (count >= 0) {
            // A write may take only part: if 4 of 10 bytes went, the next round sends the other 6.
            bytes.remove_prefix(static_cast<size_t>(count));
        } else if (errno != EINTR) {
            return LastError();
        }
    }
    return ::fsync(file) == 0 ? std::error_code() : LastError();
}
}  // namespace

std::optional<std::string> Files::Read(const std::filesystem::path& path, std::error_code* error) {
    std::string bytes;
    const std::error_code result = ReadAll(path, bytes);
    if (error) *error = result;
    // An empty file gives an empty string, not nothing. Bytes read before a failure are dropped.
    return result ? std::nullopt : std::optional(std::move(bytes));
}

std::error_code Files::Replace(const std::filesystem::path& path, std::string_view bytes,
                               std::filesystem::path temporary) {
    if (temporary.empty()) temporary = path.string() + ".tmp";
    std::error_code error = WriteAndFlush(temporary, bytes);
    // Renaming cannot cross file systems, so the temporary has to be on the same one as `path`.
    if (!error) std::filesystem::rename(temporary, path, error);
    if (error) {
        ::unlink(temporary.c_str());
        return error;
    }
    // The rename is only safe from a power cut once the directory is on the disk too.
    if (const Descriptor directory(path.parent_path(), O_RDONLY | O_DIRECTORY); directory.IsOpen()) ::fsync(directory);
    return {};
}
