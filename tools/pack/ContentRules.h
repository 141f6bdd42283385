// What the game assumes of its configs without checking. A breach would stall the game or lose a reward.
#pragma once

class ConfigSources;

// Adds a problem to `sources` for each breach.
void CheckContentRules(ConfigSources& sources);
