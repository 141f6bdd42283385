// The battle at its busiest: every kind of unit at its full count, with the boosts on.
#pragma once

#include <string>
#include <vector>

class Driver;

namespace BusiestBattle {
// Waits for the level, enlists the army and lets it march in. Returns what was switched on, for the report.
std::vector<std::string> SetUp(Driver& driver);
}  // namespace BusiestBattle
