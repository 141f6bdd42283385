// What becomes of a planned reminder on each platform.
#pragma once

#include "services/notifications/NotificationPlanning.h"

class INotificationScheduler {
public:
    virtual ~INotificationScheduler() = default;
    virtual void RemoveScheduledNotifications() = 0;
    virtual void ScheduleNotification(const NotificationData& data) = 0;
};

// Sends it on the game's channel, in place of the last one with its id. The desktop's stand-in service works this way
// too.
class AndroidNotificationScheduler final : public INotificationScheduler {
public:
    AndroidNotificationScheduler();
    void RemoveScheduledNotifications() override;
    void ScheduleNotification(const NotificationData& data) override;
};

// The game has no reminders there.
class IOSNotificationScheduler final : public INotificationScheduler {
public:
    void RemoveScheduledNotifications() override {}
    void ScheduleNotification(const NotificationData&) override {}
};

// Only logs it.
class NullableNotificationScheduler final : public INotificationScheduler {
public:
    void RemoveScheduledNotifications() override {}
    void ScheduleNotification(const NotificationData& data) override;
};
