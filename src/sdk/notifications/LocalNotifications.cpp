/*
 * Keeps channels and notifications in one JSON file, with no copy in memory. Each change reads the
 * whole file, edits it and writes it back, and a status comes from comparing the stored time with
 * the caller's clock.
 */
#include "sdk/notifications/LocalNotifications.h"

#include <nlohmann/json.hpp>

#include "engine/math/Saturate.h"
#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace {
using Json = nlohmann::json;

std::filesystem::path Path() {
    return Application::DataDirectory() / LocalNotifications::FILE_NAME;
}

// A file that is missing or damaged holds nothing.
Json Read() {
    // Parsing does not throw here: bad text gives a discarded value, which is no object and so
    // becomes an empty one.
    Json file = Json::parse(Files::Read(Path()).value_or(""), nullptr, false);
    if (!file.is_object()) file = Json::object();
    for (const char* table : {"channels", "notifications"})
        if (!file[table].is_object()) file[table] = Json::object();
    // A missing, negative or fractional counter starts again at 0, which makes the next id 1.
    if (!file["lastId"].is_number_unsigned()) file["lastId"] = 0;
    return file;
}

void Write(const Json& file) {
    if (const std::error_code error = Files::Replace(Path(), file.dump(2)))
        throw std::system_error(error, LocalNotifications::FILE_NAME);
}
}  // namespace

bool LocalNotifications::HasChannel(const std::string& id) {
    return Read()["channels"].contains(id);
}

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
    Json file = Read();
    file["channels"][channel.id] = {
        {"name", channel.name}, {"description", channel.description}, {"importance", channel.importance}};
    Write(file);
}

int LocalNotifications::Send(const std::string& title, const std::string& text, double fireTime,
                             const std::string& channelId) {
    Json file = Read();
    const int id = SaturatingAdd(file["lastId"].get<int>(), 1);
    // The counter is stored apart from the notifications, so an id is not handed out again after
    // Cancel or CancelAll.
    file["lastId"] = id;
    file["notifications"][std::to_string(id)] = {
        {"title", title}, {"text", text}, {"fireTime", fireTime}, {"channel", channelId}};
    Write(file);
    return id;
}

NotificationStatus LocalNotifications::Status(int id, double now) {
    Json entry = Read()["notifications"][std::to_string(id)];
    // The object check comes first, because indexing a number or a text would throw. A
    // notification due exactly now counts as delivered.
    if (!entry.is_object() || !entry["fireTime"].is_number()) return NotificationStatus::UNKNOWN;
    return entry["fireTime"].get<double>() > now ? NotificationStatus::SCHEDULED : NotificationStatus::DELIVERED;
}

void LocalNotifications::Cancel(int id) {
    Json file = Read();
    file["notifications"].erase(std::to_string(id));
    Write(file);
}

void LocalNotifications::CancelAll() {
    Json file = Read();
    file["notifications"].clear();
    Write(file);
}
