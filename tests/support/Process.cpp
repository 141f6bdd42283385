/*
 * Runs a command as a child process with its output in temporary files, and polls for its end so
 * that a hanging child cannot block a test forever.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "engine/platform/Files.h"

using namespace std::chrono_literals;

bool Eventually(const std::function<bool()>& condition) {
    for (const auto end = std::chrono::steady_clock::now() + 2min; !condition(); std::this_thread::sleep_for(20ms))
        if (std::chrono::steady_clock::now() > end) return false;
    return true;
}

Process::Process(std::vector<std::string> command) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const std::string output = _files.Path() / "out", errorOutput = _files.Path() / "err";

    _id = fork();
    if (_id < 0) throw std::system_error(errno, std::generic_category(), "fork");
    if (_id > 0) return;
    // A test that crashes leaves nothing running.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    dup2(open("/dev/null", O_RDONLY), STDIN_FILENO);
    dup2(creat(output.c_str(), 0600), STDOUT_FILENO);
    dup2(creat(errorOutput.c_str(), 0600), STDERR_FILENO);
    execvp(arguments[0], arguments.data());
    // Reached only if execvp fails. _exit skips the destructors and exit handlers that the child
    // has copied from the test.
    _exit(127);
}

Process::~Process() {
    Signal(SIGTERM);
    if (Wait() < 0) Signal(SIGKILL);
}

void Process::Signal(int signal) const {
    // Once the child has been reaped its id may belong to another process, so nothing is sent.
    if (_exitCode < 0) kill(_id, signal);
}

int Process::Wait() {
    int status = 0;
    // Stays negative if the child is still running after two minutes. A child ended by SIGTERM,
    // signal 15, gives 143.
    if (_exitCode < 0 && Eventually([&] { return waitpid(_id, &status, WNOHANG) == _id; }))
        _exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return _exitCode;
}

std::string Process::Output() const {
    return Files::Read(_files.Path() / "out").value_or("");
}

std::string Process::ErrorOutput() const {
    return Files::Read(_files.Path() / "err").value_or("");
}
