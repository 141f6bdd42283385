/*
 * Keeps the completed events as a list without repeats, in the order in which they were completed.
 */
#include "core/state/DialogEventsData.h"

#include <algorithm>

#include "foundation/records/data/DataGame.h"

bool DialogEventsData::IsCompleted(EnumDialogEvent eventType) const {
    return std::ranges::count(_completedEvents, eventType) > 0;
}

void DialogEventsData::SetCompleted(EnumDialogEvent eventType) {
    if (!IsCompleted(eventType)) _completedEvents.push_back(eventType);
}

void DialogEventsData::Load(const DataGame& data) {
    _completedEvents.clear();
    // Going through SetCompleted drops repeats from the save: A, B, A loads as A, B.
    for (const EnumDialogEvent eventType : data.dialogEvents.completed) SetCompleted(eventType);
}

void DialogEventsData::Save(DataGame& data) const {
    data.dialogEvents.completed = _completedEvents;
}
