// lanternfall-drive: plays the game from a script. See docs/driver.md.
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"
#include "engine/platform/TemporaryDirectory.h"

namespace {
// True when every command succeeded.
bool Drive(DriverOptions options, std::istream& script) {
    // Declared before the driver and so destroyed after it, which keeps the temporary directory
    // there for as long as the game uses it. It stays empty when a data directory was given.
    std::optional<TemporaryDirectory> scratch;
    if (options.dataDirectory.empty()) options.dataDirectory = scratch.emplace().Path();
    Driver driver(std::move(options));

    int commands = 0, failures = 0;
    for (std::string line; std::getline(script, line);) {
        const size_t first = line.find_first_not_of(" \t\r");
        // Trailing carriage returns count as blank, so scripts with Windows line ends work.
        // Skipped lines are not counted as commands, so a script of nothing but remarks still
        // takes the empty-script path below.
        if (first == std::string::npos || line[first] == '#') continue;
        const Answer answer = RunCommand(driver, line);
        // std::endl flushes, so a program that feeds commands through a pipe can read each answer
        // before it sends the next line.
        std::cout << answer.json << std::endl;
        ++commands;
        // A failed command adds 1 and the script goes on; the failure shows only in the exit code.
        failures += !answer.ok;
    }
    // An empty script still opens the game and quits it.
    if (commands == 0) driver.Start();
    return failures == 0;
}
}  // namespace

int main(int argc, char** argv) try {
    DriverOptions options;
    std::string size, clock, scriptFile;
    CLI::App app("Plays Lanternfall with no window: one command a line in, one line of JSON out.", "lanternfall-drive");
    app.add_option("--data-dir", options.dataDirectory, "Where the save lives [a temporary directory]");
    app.add_option("--seed", options.seed, "Seeds the random generator [1]");
    app.add_option("--size", size, "The screen in pixels [540x960]");
    app.add_option("--clock", clock, "The local time at the start [2030-01-15T10:00:00]");
    app.add_option("--scene", options.scene, "Starts from content/Scenes/<this>.yaml [loader]");
    app.add_option("SCRIPT", scriptFile, "The commands [standard input]")->check(CLI::ExistingFile);
    app.footer(CommandHelp());
    CLI11_PARSE(app, argc, argv);
    // An empty string means the option was not given, and the default in DriverOptions stays.
    if (!size.empty()) options.size = ParseSize(size);
    if (!clock.empty()) options.clock = ParseLocalTime(clock);

    std::ifstream file(scriptFile);
    // Without a script name this stream fails to open too, which is why the name is tested first.
    if (!scriptFile.empty() && !file) throw std::runtime_error("cannot read " + scriptFile);
    return Drive(options, scriptFile.empty() ? std::cin : file) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    fmt::print(stderr, "lanternfall-drive: {}\n", error.what());
    return EXIT_FAILURE;
}
