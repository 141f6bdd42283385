// The driver's reach into the player's progress.
#pragma once

#include <nlohmann/json_fwd.hpp>

// Adds the items, the boss, the location and the army to `out`, once the level has loaded.
void DescribeProgress(nlohmann::ordered_json& out);
