// The game's logger: stamped lines that go to the engine's log, a history of the run and an optional hook.
#pragma once

#include <functional>
#include <string>
#include <string_view>

enum class LogStamp {
    Plain,   // 9:5:3.7
    Padded,  // 9:05:03.007
};

// Safe to call from any thread. Each stamp style has its own history, counters and hooks, for the whole process.
template <LogStamp Stamp>
class StampedLog {
public:
    using Hook = std::function<void(const std::string& line)>;

    // Printed in every line.
    static inline int frame_count = 0;
    static inline int tick_count = 0;

    static void Info(std::string_view message);
    static void Error(std::string_view message);
    // These leave the history and the hooks alone.
    static void InfoSafe(std::string_view message);
    static void ErrorSafe(std::string_view message);
    // The debug and warning levels write nothing.
    static void Debug(std::string_view) {}
    static void DebugSafe(std::string_view) {}
    static void Warn(std::string_view) {}
    static void WarnSafe(std::string_view) {}

    static void SetOnInfo(Hook hook);
    static void SetOnError(Hook hook);

    static std::string GetHistory();
    static std::string MakeMsg(std::string_view message);
    static std::string MakeMsgAndAddToHistory(std::string_view message);
};

using Log = StampedLog<LogStamp::Plain>;

// The ad layer's twin.
namespace Korvane::Logs {
struct Log : StampedLog<LogStamp::Padded> {
    static bool IsNull(const void* object) { return object == nullptr; }
};
}  // namespace Korvane::Logs
