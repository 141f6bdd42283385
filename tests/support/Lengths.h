// How long the long scenarios run: as short as CI wants them, unless the environment asks for more (scripts/endure).
#pragma once

#include <cstdlib>

inline double LengthFromEnvironment(const char* name, double fallback) {
    const char* value = std::getenv(name);
    return value && *value ? std::atof(value) : fallback;
}
