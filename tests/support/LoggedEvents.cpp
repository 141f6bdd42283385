/*
 * Reads the event file back line by line; a missing file gives an empty list, which is what tests
 * see after they have removed it.
 */
#include "support/LoggedEvents.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "sdk/analytics/EventLog.h"

std::vector<std::string> LoggedEvents() {
    std::vector<std::string> events;
    std::ifstream file(Application::DataDirectory() / EventLog::FILE_NAME);
    for (std::string line; std::getline(file, line);) {
        const auto event = nlohmann::json::parse(line);
        events.push_back(event.at("sdk").get<std::string>() + " " + event.at("name").get<std::string>());
    }
    return events;
}
