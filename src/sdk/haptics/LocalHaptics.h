// A desktop has no motor. A test can pretend that it has, and read what it was sent.
#pragma once

#include <vector>

#include "sdk/haptics/Haptics.h"

class LocalHaptics final : public IHaptics {
public:
    bool IsSupported() const override { return isSupported; }
    void Play(const OneShotHaptic& haptic) override { oneShots.push_back(haptic); }
    void Play(const ContinuousHaptic& haptic) override { continuous.push_back(haptic); }
    void StopAll(bool) override { ++stopsOfAll; }
    void StopContinuous(bool) override { ++stopsOfContinuous; }

    bool isSupported = false;
    std::vector<OneShotHaptic> oneShots;
    std::vector<ContinuousHaptic> continuous;
    int stopsOfAll = 0;
    int stopsOfContinuous = 0;
};
