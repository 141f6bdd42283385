#include "services/notifications/NotificationController.h"

#include <fmt/core.h>

#include "core/settings/Settings.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Preferences.h"
#include "engine/text/Localization.h"
#include "foundation/records/conf/ConfNotifications.h"
#include "sdk/notifications/LocalNotifications.h"

namespace {
constexpr double MIN_SECONDS_TO_DATE = 3600;

std::string NotificationsChannelName() {
    std::string name = Settings::PACKAGE_ID;
    std::erase(name, '.');
    return name + "_channel";
}

void ScheduleNotification(const NotificationData& data) {
    const std::string channel = NotificationsChannelName();
    const std::string key = channel + "_" + data.ID;
    const int previous = Preferences::GetInt(key);
    if (previous != 0 &&
        LocalNotifications::Status(previous, DateTime::Now().ToStamp()) == NotificationStatus::SCHEDULED)
        LocalNotifications::Cancel(previous);

    const std::string title = Localization::Translate(data.Title);
    const int id = LocalNotifications::Send(title, Localization::Translate(data.Message), data.Date.ToStamp(), channel);
    EngineLog::Info(fmt::format("Notification: title - {0}, date - {1}", title, data.Date.ToString()));
    Preferences::SetInt(key, id);
}

void ScheduleNotifications(const std::vector<NotificationData>& datas) {
    for (const NotificationData& data : datas)
        if ((data.Date - DateTime::Now()).TotalSeconds() > MIN_SECONDS_TO_DATE) ScheduleNotification(data);
}
}  // namespace

NotificationController::NotificationController(const ConfGameNotifications& conf)
    : _defaultNotificationsLinker(conf.defaultPerDay, conf.time), _customNotificationCreator(conf.custom) {
    const std::string channel = NotificationsChannelName();
    if (LocalNotifications::HasChannel(channel)) return;
    LocalNotifications::RegisterChannel(
        {channel, fmt::format("{} Channel", Settings::CLIENT_APP_NAME), "For Generic notifications"});
}

void NotificationController::OnApplicationQuit() const {
    ScheduleNotifications(_defaultNotificationsLinker.Datas());
    ScheduleNotifications(_customNotificationCreator.GetNotifications());
    Preferences::Save();
}
