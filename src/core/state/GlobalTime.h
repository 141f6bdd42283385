// When the player first came, last saved and last looked away, on the trusted clock.
#pragma once

#include <optional>
#include <set>

#include "core/save/IPersistent.h"
#include "core/time/DateTime.h"

class GlobalTime : public IPersistent {
public:
    bool IsFirstEntry() const { return _isFirstEntry; }
    DateTime FirstEntryTime() const { return _firstEntryTime; }
    // The last save of the previous run.
    DateTime LastEntryTime() const { return _lastEntryTime; }
    DateTime LastFocusTime() const { return _lastFocusTime; }

    // The time since each of the three.
    TimeSpan SpentTime() const;
    TimeSpan DeltaAfterLastEntry() const;
    TimeSpan DeltaAfterFocus() const;

    void UpdateFocusTime();

    // What fills up by itself while the game is closed. Each is owed that time once a run, and not again when a
    // level is rebuilt.
    enum class Absentee { TICKETS, BANK };
    // The time since the last entry, the first time `who` asks in this run; nothing after.
    std::optional<TimeSpan> TakeTimeAway(Absentee who);

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    bool _isFirstEntry = false;
    DateTime _firstEntryTime;
    DateTime _lastEntryTime;
    DateTime _lastFocusTime;
    std::set<Absentee> _paidAway;
};
