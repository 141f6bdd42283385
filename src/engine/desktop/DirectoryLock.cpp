/*
 * Takes an exclusive flock on the directory itself and holds it for as long as the descriptor
 * stays open.
 */
#include "engine/desktop/DirectoryLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstring>

DirectoryLock::DirectoryLock(const std::filesystem::path& directory) {
    const auto unusable = [&](std::string_view why) {
        return std::runtime_error(fmt::format("cannot use the data directory {}: {}", directory.string(), why));
    };
    std::error_code error;
    std::filesystem::create_directories(directory, error);
    if (error) throw unusable(error.message());
    if (access(directory.c_str(), W_OK) != 0) throw unusable(std::strerror(errno));

    // Without O_CLOEXEC a program started from here would inherit the descriptor and could hold
    // the lock after the game has ended.
    _descriptor = open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (_descriptor < 0) throw unusable(std::strerror(errno));
    // Any other failure is a file system without locks, which is no reason not to play.
    if (flock(_descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        // The destructor does not run when the constructor throws.
        close(_descriptor);
        throw std::runtime_error("the game is already running on " + directory.string());
    }
}

DirectoryLock::~DirectoryLock() {
    close(_descriptor);
}
