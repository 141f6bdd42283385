/*
 * Sends each line to the installed sink or, without one, to standard error with a prefix for its
 * level. One lock guards both the sink and the writing, so lines from different threads do not
 * mix.
 */
#include "engine/platform/EngineLog.h"

#include <fmt/core.h>

#include <atomic>
#include <cstdio>
#include <mutex>

namespace EngineLog {
namespace {
constinit std::atomic<int> errorCount = 0;

struct Output {
    // Recursive, because a sink that logs comes back here on the same thread while the lock is
    // held.
    std::recursive_mutex mutex;
    Sink sink;
};

// Never destroyed: a worker thread may still log while the process exits.
Output& TheOutput() {
    static auto* output = new Output;
    return *output;
}

void Write(Level level, std::string_view prefix, std::string_view line) {
    if (line.ends_with('\n')) line.remove_suffix(1);
    Output& output = TheOutput();
    const std::lock_guard lock(output.mutex);
    if (output.sink) {
        // The sink gets the level in place of the prefix.
        output.sink(level, line);
    } else {
        std::fputs(fmt::format("{}{}\n", prefix, line).c_str(), stderr);
    }
}
}  // namespace

void Info(std::string_view line) {
    Write(Level::Info, "", line);
}

void Warning(std::string_view line) {
    Write(Level::Warning, "warning: ", line);
}

void Error(std::string_view line) {
    ++errorCount;
    Write(Level::Error, "error: ", line);
}

void CurrentException(std::string_view where) {
    try {
        // Rethrows to learn the type, so this must be called while an exception is being handled;
        // otherwise it ends the process.
        throw;
    } catch (const std::exception& exception) {
        Error(fmt::format("{}: {}", where, exception.what()));
    } catch (...) {
        Error(fmt::format("{}: unknown exception", where));
    }
}

int ErrorCount() {
    return errorCount;
}

Sink SetSink(Sink sink) {
    const std::lock_guard lock(TheOutput().mutex);
    return std::exchange(TheOutput().sink, std::move(sink));
}
}  // namespace EngineLog
