// Takes over the log for one test, and fails the test on any error that it did not ask for.
#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/platform/EngineLog.h"

class LogWatcher {
public:
    LogWatcher();
    ~LogWatcher();

    // The errors since the last call, which then no longer fail the test.
    std::vector<std::string> TakeErrors();
    // Whether a line of any level has held `text`.
    bool Saw(std::string_view text);

private:
    std::mutex _mutex;
    std::vector<std::string> _errors;
    std::string _everything;
    EngineLog::Sink _previous;
};
