/*
 * Reads settings by key from the shipped file, with an environment variable of the prefixed name
 * taking precedence.
 */
#include "core/settings/Settings.h"

#include <cstdlib>

#include "engine/resources/Resources.h"

std::string Settings::Text(std::string_view key) {
    // Read before the environment, so a key missing from the file throws even if its variable is
    // set.
    const std::string& shipped = Resources::LoadData("settings")[key].Text();
    const char* overridden = std::getenv(fmt::format("LANTERNFALL_{}", key).c_str());
    // A variable that is set but empty still overrides, since only an unset one gives null.
    return overridden ? overridden : shipped;
}

bool Settings::Flag(std::string_view key) {
    const std::string text = Text(key);
    // The match is exact, so "True" and "yes" count as off.
    return text == "true" || text == "1";
}

std::vector<std::pair<std::string, std::string>> Settings::MEDIATION() {
    return {{"ADS_MEDIATION_KEY", ADS_MEDIATION_KEY()},
            {"ADS_BANNER_UNIT", ADS_BANNER_UNIT()},
            {"ADS_INTERSTITIAL_UNIT", ADS_INTERSTITIAL_UNIT()},
            {"ADS_REWARD_UNIT", ADS_REWARD_UNIT()}};
}
