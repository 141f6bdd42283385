// The device's local notification service. A desktop has none, so this one keeps what it is sent in a file.
#pragma once

#include <string>

struct NotificationChannel {
    std::string id;
    std::string name;
    std::string description;
    int importance = 3;
};

enum class NotificationStatus { UNKNOWN, SCHEDULED, DELIVERED };

// Times are seconds since the Unix epoch. A change that cannot be written throws.
namespace LocalNotifications {
inline constexpr char FILE_NAME[] = "notifications.json";

bool HasChannel(const std::string& id);
void RegisterChannel(const NotificationChannel& channel);
// Answers the notification's id, which is never 0.
int Send(const std::string& title, const std::string& text, double fireTime, const std::string& channelId);
NotificationStatus Status(int id, double now);
void Cancel(int id);
void CancelAll();
}  // namespace LocalNotifications
