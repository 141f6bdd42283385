// A named parameter of an analytics event: nothing, a text or a number.
#pragma once

#include <string>
#include <variant>
#include <vector>

struct EventParam {
    std::string name;
    std::variant<std::monostate, std::string, double> value;
};

using EventParams = std::vector<EventParam>;
