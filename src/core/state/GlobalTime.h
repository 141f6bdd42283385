#pragma once

#include "core/save/IPersistent.h"
#include "core/time/DateTime.h"

// When the player first came, last saved and last looked away, on the trusted clock.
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

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    bool _isFirstEntry = false;
    DateTime _firstEntryTime;
    DateTime _lastEntryTime;
    DateTime _lastFocusTime;
};
