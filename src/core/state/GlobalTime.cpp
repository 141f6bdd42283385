/*
 * Measures spans from three remembered moments to the current NetTime reading. Load must run
 * first, since it sets all three.
 */
#include "core/state/GlobalTime.h"

#include "core/save/SavedValue.h"
#include "core/time/NetTime.h"
#include "foundation/records/data/DataGame.h"

TimeSpan GlobalTime::SpentTime() const {
    return NetTime::Time() - _firstEntryTime;
}

TimeSpan GlobalTime::DeltaAfterLastEntry() const {
    return NetTime::Time() - _lastEntryTime;
}

TimeSpan GlobalTime::DeltaAfterFocus() const {
    return NetTime::Time() - _lastFocusTime;
}

void GlobalTime::UpdateFocusTime() {
    _lastFocusTime = NetTime::Time();
}

std::optional<TimeSpan> GlobalTime::TakeTimeAway(Absentee who) {
    // The insert fails for a second request, and Load leaves the set alone, so loading again does
    // not pay twice.
    if (!_paidAway.insert(who).second) return std::nullopt;
    return DeltaAfterLastEntry();
}

void GlobalTime::Load(const DataGame& data) {
    const DateTime now = NetTime::Time();
    _isFirstEntry = data.globalTime.firstEntryTime.empty();
    // Without a readable time the span starts at zero instead of reaching back to 1970.
    _firstEntryTime = SavedValue::ReadTime(data.globalTime.firstEntryTime).value_or(now);
    _lastEntryTime = SavedValue::ReadTime(data.globalTime.lastEntryTime).value_or(now);
    _lastFocusTime = now;
}

void GlobalTime::Save(DataGame& data) const {
    data.globalTime.firstEntryTime = _firstEntryTime.ToString();
    // The member keeps its loaded value, so saving does not shorten DeltaAfterLastEntry.
    data.globalTime.lastEntryTime = NetTime::Time().ToString();
}
