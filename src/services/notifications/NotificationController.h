// Hands the planned reminders to the device when the game quits.
#pragma once

#include "services/notifications/NotificationPlanning.h"

struct ConfGameNotifications;

class NotificationController {
public:
    explicit NotificationController(const ConfGameNotifications& conf);

    // Leaves out whatever is due within the hour.
    void OnApplicationQuit() const;

private:
    NotificationTimeLinker _defaultNotificationsLinker;
    NotificationCreators _customNotificationCreator;
};
