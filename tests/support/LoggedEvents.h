// What the analytics stand-ins have written in this run's data directory.
#pragma once

#include <string>
#include <vector>

// Each event as "sdk name", in order. Throws on a line that is not JSON.
std::vector<std::string> LoggedEvents();
