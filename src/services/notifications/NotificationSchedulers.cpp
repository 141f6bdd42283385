/*
 * Hands reminders to the device or just logs them. The Android scheduler makes sure of its channel
 * when it is built, then stores the id of each notification it sends in Preferences, under the
 * channel name and the reminder's id. A later call finds that id, even in another run, and cancels
 * the pending notification before it sends the new one.
 */
#include "services/notifications/NotificationSchedulers.h"

#include <fmt/core.h>

#include "core/settings/Settings.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "sdk/notifications/LocalNotifications.h"

namespace {
std::string NotificationsChannelName() {
    // A package id of "a.b.c" gives "abc_channel". The name also begins the Preferences keys, so
    // after a change to it the reminders already scheduled are no longer found and replaced.
    std::string name = Settings::PACKAGE_ID;
    std::erase(name, '.');
    return name + "_channel";
}
}  // namespace

AndroidNotificationScheduler::AndroidNotificationScheduler() {
    const std::string channel = NotificationsChannelName();
    if (LocalNotifications::HasChannel(channel)) return;
    LocalNotifications::RegisterChannel(
        {channel, fmt::format("{} Channel", Settings::CLIENT_APP_NAME), "For Generic notifications"});
}

void AndroidNotificationScheduler::RemoveScheduledNotifications() {
    LocalNotifications::CancelAll();
}

void AndroidNotificationScheduler::ScheduleNotification(const NotificationData& data) {
    const std::string channel = NotificationsChannelName();
    const std::string key = channel + "_" + data.ID;
    // Zero is taken to mean that no notification was sent for this id. An earlier one is cancelled
    // only while it still waits to be delivered.
    const int previous = Preferences::GetInt(key);
    if (previous != 0 &&
        LocalNotifications::Status(previous, DateTime::Now().ToStamp()) == NotificationStatus::SCHEDULED)
        LocalNotifications::Cancel(previous);

    const std::string title = Localization::Translate(data.Title);
    const int id = LocalNotifications::Send(title, Localization::Translate(data.Message), data.Date.ToStamp(), channel);
    EngineLog::Info(fmt::format("Notification: title - {0}, date - {1}", title, data.Date.ToString()));
    // The id is known only after sending. NotificationController saves Preferences once all
    // reminders are through.
    Preferences::SetInt(key, id);
}

void NullableNotificationScheduler::ScheduleNotification(const NotificationData& data) {
    EngineLog::Info(fmt::format("Notification: id - {0}, title - {1}, date - {2}", data.ID,
                                Localization::Translate(data.Title), data.Date.ToString()));
}
