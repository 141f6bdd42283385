// Dates the reminders that call the player back: one a day, and those that follow from the state of the game.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/time/DateTime.h"

struct ConfNotification;

struct NotificationData {
    std::string ID;
    DateTime Date;
    // Terms, which are translated when the reminder is sent.
    std::string Title;
    std::string Message;
};

// One reminder a day, from the next `targetTime` ("19:30") on. Throws for a text that is no time of day.
class NotificationTimeLinker {
public:
    NotificationTimeLinker(const std::vector<ConfNotification>& notifications, const std::string& targetTime);
    const std::vector<NotificationData>& Datas() const { return _datas; }

private:
    std::vector<NotificationData> _datas;
};

class INotificationCreator {
public:
    virtual ~INotificationCreator() = default;
    virtual std::optional<NotificationData> TryCreate() = 0;
};

// Must be built before the bank and the daily reward. The configs must outlive it.
class NotificationCreators {
public:
    explicit NotificationCreators(const std::vector<ConfNotification>& confs);
    std::vector<NotificationData> GetNotifications() const;

private:
    std::vector<std::unique_ptr<INotificationCreator>> _creators;
};
