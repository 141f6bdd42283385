/*
 * Moves stream data through one chunked loop, ForEachChunk, on which both stream copies are built,
 * and recognises errors that mean a full disk.
 */
#include "foundation/extensions/StreamExtensions.h"

#include <cerrno>
#include <istream>
#include <ostream>
#include <system_error>

int32_t Extensions::ForEachChunk(std::istream& src, const std::function<void(ByteView)>& take) {
    char chunk[8192];
    int32_t total = 0;
    // A short last read sets the fail bit but still reports its bytes: 10000 bytes come as 8192,
    // then 1808, then 0, which ends the loop. The view passed on is good just for that call, since
    // the next read overwrites the chunk.
    while (const std::streamsize count = src.read(chunk, sizeof chunk).gcount()) {
        take(AsBytes({chunk, size_t(count)}));
        total += int32_t(count);
    }
    // The fail bit is normal at the end, so only the bad bit counts as an error.
    if (src.bad()) throw std::ios::failure("The stream could not be read");
    return total;
}

int32_t Extensions::CopyToEx(std::istream& src, std::ostream& dest) {
    return ForEachChunk(src, [&](ByteView chunk) { CopyToEx(chunk, dest); });
}

int32_t Extensions::CopyToEx(ByteView src, std::ostream& dest) {
    if (!dest.write(AsText(src).data(), std::ssize(src))) throw std::ios::failure("The stream could not be written");
    return int32_t(src.size());
}

int32_t Extensions::CopyToEx(std::istream& src, ByteBuffer& dest) {
    return ForEachChunk(src, [&](ByteView chunk) { dest.insert(dest.end(), chunk.begin(), chunk.end()); });
}

bool Extensions::IsStorageFullException(const std::exception& e) {
    const auto* failure = dynamic_cast<const std::system_error*>(&e);
    // The codes are cast because std::errc has no name for an exceeded quota.
    return failure && (failure->code() == std::errc(ENOSPC) || failure->code() == std::errc(EDQUOT));
}

void Extensions::SimulateStorageFullException() {
    throw std::system_error(ENOSPC, std::generic_category(), "Pretending that storage is full!");
}
