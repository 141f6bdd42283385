// The process's log, on standard error. Safe to call from any thread.
#pragma once

#include <functional>
#include <string_view>

namespace EngineLog {
enum class Level { Info, Warning, Error };
using Sink = std::function<void(Level, std::string_view line)>;

void Info(std::string_view line);
void Warning(std::string_view line);
void Error(std::string_view line);

// Logs the exception being handled as an error.
void CurrentException(std::string_view where);

// Errors logged and exceptions caught since the process started.
int ErrorCount();

// Sends lines to `sink` in place of standard error; an empty one goes back. Returns the sink that it replaces.
Sink SetSink(Sink sink);
}  // namespace EngineLog

// Keeps a failure local: an exception that leaves `call` is logged and counted. False when there was one.
template <class Call>
bool Guarded(std::string_view where, Call&& call) {
    try {
        call();
        return true;
    } catch (...) {
        EngineLog::CurrentException(where);
        return false;
    }
}
