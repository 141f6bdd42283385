// Hands the planned reminders to the device when the game quits.
#pragma once

#include <memory>

#include "services/notifications/NotificationSchedulers.h"

struct ConfGameNotifications;

class NotificationController {
public:
    explicit NotificationController(
        const ConfGameNotifications& conf,
        std::unique_ptr<INotificationScheduler> scheduler = std::make_unique<AndroidNotificationScheduler>());

    // Leaves out whatever is due within the hour.
    void OnApplicationQuit() const;

private:
    void ScheduleNotifications(const std::vector<NotificationData>& datas) const;

    NotificationTimeLinker _defaultNotificationsLinker;
    NotificationCreators _customNotificationCreator;
    std::unique_ptr<INotificationScheduler> _notificationScheduler;
};
