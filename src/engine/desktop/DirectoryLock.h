// Keeps other processes out of a directory. The system lets go when the process dies, so no stale lock is ever left.
#pragma once

#include <filesystem>

class DirectoryLock {
public:
    // Creates the directory if need be. Throws, with a line for the player, when it is taken or cannot be written.
    explicit DirectoryLock(const std::filesystem::path& directory);
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

private:
    int _descriptor;
};
