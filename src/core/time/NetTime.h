// The trusted clock: the device's, corrected by the date that a web server states. It is measured when first used
// and at every return to the game; until an answer comes, the last offset holds.
#pragma once

#include "core/time/DateTime.h"
#include "foundation/scene/Singleton.h"

class NetTime : public LazySingleton<NetTime> {
public:
    static DateTime Time();

    // True from a measurement until the focus is lost.
    bool IsAvailable() const { return _isAvailable; }
    Event<bool>& IsAvailableAsObservable() { return _onAvailableChanged; }

    // Throws when no server states a time.
    static Task<DateTime> GetTimeAsync();
    Routine CacheTimeAsync();

private:
    void Awake() override { StartRoutine(CacheTimeAsync()); }
    void OnApplicationFocus(bool hasFocus) override;
    void SetAvailable(bool available);

    Event<bool> _onAvailableChanged;
    bool _isAvailable = false;
};
