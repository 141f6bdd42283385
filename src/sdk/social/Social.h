// The social network's SDK.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "sdk/analytics/EventParams.h"

class ISocial {
public:
    virtual ~ISocial() = default;
    virtual bool IsInitialized() const = 0;
    // Either callback may be empty.
    virtual void Init(std::function<void()> onComplete, std::function<void(bool isGameShown)> onVisibility) = 0;
    virtual void ActivateApp() = 0;
    virtual void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParams& params) = 0;
};

// The settings of the social network's ad SDK.
class ISocialAds {
public:
    virtual ~ISocialAds() = default;
    virtual void SetDataProcessingOptions(const std::vector<std::string>& options) = 0;
    virtual void EnableAdTracking() = 0;
};
