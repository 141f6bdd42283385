// The tutorial steps that the player has been through.
#pragma once

#include <vector>

#include "core/save/IPersistent.h"
#include "foundation/records/Enums.h"

class DialogEventsData : public IPersistent {
public:
    bool IsCompleted(EnumDialogEvent eventType) const;
    void SetCompleted(EnumDialogEvent eventType);

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    std::vector<EnumDialogEvent> _completedEvents;
};
