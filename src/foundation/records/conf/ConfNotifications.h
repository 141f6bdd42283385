// The local notifications that are planned when the game quits.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"

struct ConfNotification : BaseMetaStruct {
    RECORD(ConfNotification, BaseMetaStruct);
    FIELD(EnumNotificationType, type) = EnumNotificationType::DEFAULT;
    FIELD(std::string, id);
    FIELD(std::string, title);
    FIELD(std::string, message);
};

// "@game_notifications"
struct ConfGameNotifications : ConfBase {
    RECORD(ConfGameNotifications, ConfBase);
    FIELD(std::string, time);                             // of day, as hours and minutes
    FIELD(std::vector<ConfNotification>, defaultPerDay);  // entry i is planned i days after the next such time
    FIELD(std::vector<ConfNotification>, custom);
};
