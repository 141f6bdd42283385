/*
 * Collects log lines under a lock, since they may come from other threads, and turns the errors
 * nobody took into test failures on destruction.
 */
#include "support/LogWatcher.h"

#include <gtest/gtest.h>

LogWatcher::LogWatcher() {
    _previous = EngineLog::SetSink([this](EngineLog::Level level, std::string_view line) {
        const std::lock_guard lock(_mutex);
        _everything.append(line).push_back('\n');
        if (level == EngineLog::Level::Error) _errors.emplace_back(line);
    });
}

LogWatcher::~LogWatcher() {
    // The old sink goes back first, so that no new line reaches _errors while it is read without
    // the lock.
    EngineLog::SetSink(std::move(_previous));
    // A fault in an update repeats every frame; the first few tell the story.
    _errors.resize(std::min<size_t>(_errors.size(), 5));
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
}

std::vector<std::string> LogWatcher::TakeErrors() {
    const std::lock_guard lock(_mutex);
    return std::exchange(_errors, {});
}

bool LogWatcher::Saw(std::string_view text) {
    const std::lock_guard lock(_mutex);
    return _everything.find(text) != std::string::npos;
}
