// A program that a test runs. It is ended, if it still runs, when this goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/TestDirectories.h"

// Polls in real time, for things that happen in another process. False after two minutes.
bool Eventually(const std::function<bool()>& condition);

class Process {
public:
    // To change the environment, start the command with `env`.
    explicit Process(std::vector<std::string> command);
    ~Process();

    void Signal(int signal) const;
    // The exit code; 128 and the number of a signal that killed it; or -1 when it does not end.
    int Wait();
    std::string Output() const;
    std::string ErrorOutput() const;

private:
    TemporaryDirectory _files;
    int _id;
    int _exitCode = -1;
};
