// The words of one command line, taken from the left. A word that is missing or of the wrong kind throws.
#pragma once

#include <string>
#include <string_view>

#include "engine/math/Math.h"

class Arguments {
public:
    explicit Arguments(std::string_view line);

    bool IsEmpty() const { return _rest.empty(); }
    bool NextIsNumber() const;

    std::string Word();
    double Number();
    double Seconds();
    Vec2 Point();
    // All that is left, spaces too.
    std::string Rest();

private:
    std::string_view _rest;
};
