// The driver's text protocol (docs/driver.md): one command a line, each answered by one line of JSON.
#pragma once

#include <string>
#include <string_view>

class Driver;

struct Answer {
    bool ok;
    std::string json;
};

Answer RunCommand(Driver& driver, std::string_view line);
// One line for each command.
std::string CommandHelp();
