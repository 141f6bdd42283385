/*
 * Stamps each message and sends it to the engine's log; Info and Error also append the line to a
 * history and pass it to a hook. Each stamp style has one journal, whose mutex guards both the
 * history and the hooks. Info and Error take that mutex twice, once to append and once to copy the
 * hook, and hold it neither while the engine writes nor while the hook runs.
 */
#include "foundation/log/Log.h"

#include <ctime>
#include <mutex>

#include "engine/platform/EngineLog.h"
#include "engine/platform/Time.h"

namespace {
struct Journal {
    std::mutex mutex;
    std::string history;
    Log::Hook onInfo, onError;

    // The hook is copied under the lock and called after it. The mutex is not recursive, so a hook
    // that reads the history or sets another hook would otherwise lock it twice on one thread.
    void Notify(Log::Hook Journal::*which, const std::string& line) {
        std::unique_lock lock(mutex);
        const Log::Hook hook = this->*which;
        lock.unlock();
        if (hook) hook(line);
    }
};

// Never destroyed: a worker thread may still log while the process exits.
template <LogStamp>
Journal& JournalOf() {
    static auto* journal = new Journal;
    return *journal;
}
}  // namespace

template <LogStamp Stamp>
void StampedLog<Stamp>::Info(std::string_view message) {
    const std::string line = MakeMsgAndAddToHistory(message);
    EngineLog::Info(line);
    JournalOf<Stamp>().Notify(&Journal::onInfo, line);
}

template <LogStamp Stamp>
void StampedLog<Stamp>::Error(std::string_view message) {
    const std::string line = MakeMsgAndAddToHistory(message);
    EngineLog::Error(line);
    JournalOf<Stamp>().Notify(&Journal::onError, line);
}

template <LogStamp Stamp>
void StampedLog<Stamp>::InfoSafe(std::string_view message) {
    EngineLog::Info(MakeMsg(message));
}

template <LogStamp Stamp>
void StampedLog<Stamp>::ErrorSafe(std::string_view message) {
    EngineLog::Error(MakeMsg(message));
}

template <LogStamp Stamp>
void StampedLog<Stamp>::SetOnInfo(Hook hook) {
    const std::lock_guard lock(JournalOf<Stamp>().mutex);
    JournalOf<Stamp>().onInfo = std::move(hook);
}

template <LogStamp Stamp>
void StampedLog<Stamp>::SetOnError(Hook hook) {
    const std::lock_guard lock(JournalOf<Stamp>().mutex);
    JournalOf<Stamp>().onError = std::move(hook);
}

template <LogStamp Stamp>
std::string StampedLog<Stamp>::GetHistory() {
    const std::lock_guard lock(JournalOf<Stamp>().mutex);
    return JournalOf<Stamp>().history;
}

template <LogStamp Stamp>
std::string StampedLog<Stamp>::MakeMsg(std::string_view message) {
    const auto now = WallClock::Now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // The remainder is the part within the current second: 12345007 ms gives 7, printed as "7" by
    // Plain and "007" by Padded.
    const auto milliseconds = std::chrono::floor<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm local{};
    localtime_r(&seconds, &local);
    constexpr std::string_view FORMAT =
        Stamp == LogStamp::Padded ? "{}:{:02}:{:02}.{:03} {}({}) {}\n" : "{}:{}:{}.{} {}({}) {}\n";
    // Both formats need exactly these seven arguments in this order. A runtime format is checked
    // only when the line is made, and throws if it does not fit.
    return fmt::format(fmt::runtime(FORMAT), local.tm_hour, local.tm_min, local.tm_sec, milliseconds, frame_count,
                       tick_count, message);
}

template <LogStamp Stamp>
std::string StampedLog<Stamp>::MakeMsgAndAddToHistory(std::string_view message) {
    std::string line = MakeMsg(message);
    // Formatting is done before the lock, so threads wait for each other only while appending.
    const std::lock_guard lock(JournalOf<Stamp>().mutex);
    JournalOf<Stamp>().history += line;
    return line;
}

// The member bodies are in this file, so other files can link only to the styles instantiated
// here. A new LogStamp needs its own line.
template class StampedLog<LogStamp::Plain>;
template class StampedLog<LogStamp::Padded>;
