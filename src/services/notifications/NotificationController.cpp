/*
 * Fixes the daily reminders at construction but asks the other creators for theirs only on
 * quitting, so that those follow the latest state of the game. Both lists pass the same time check
 * on their way to the scheduler.
 */
#include "services/notifications/NotificationController.h"

#include "engine/platform/Preferences.h"
#include "foundation/records/conf/ConfNotifications.h"

NotificationController::NotificationController(const ConfGameNotifications& conf,
                                               std::unique_ptr<INotificationScheduler> scheduler)
    : _defaultNotificationsLinker(conf.defaultPerDay, conf.time),
      _customNotificationCreator(conf.custom),
      _notificationScheduler(std::move(scheduler)) {}

void NotificationController::OnApplicationQuit() const {
    ScheduleNotifications(_defaultNotificationsLinker.Datas());
    ScheduleNotifications(_customNotificationCreator.GetNotifications());
    // Comes last because the Android scheduler stores the ids of sent notifications in
    // Preferences, and the next run needs them to replace those reminders.
    Preferences::Save();
}

void NotificationController::ScheduleNotifications(const std::vector<NotificationData>& datas) const {
    constexpr double MIN_SECONDS_TO_DATE = 3600;
    // Exactly 3600 seconds is still too soon. Quitting at 18:40 drops a reminder for 19:30 the
    // same day but keeps the one for the next day.
    for (const NotificationData& data : datas)
        if ((data.Date - DateTime::Now()).TotalSeconds() > MIN_SECONDS_TO_DATE)
            _notificationScheduler->ScheduleNotification(data);
}
