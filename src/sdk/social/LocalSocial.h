// Stands in for the social SDK. It has no dialogs, so it never hides the game.
#pragma once

#include "engine/scene/Ref.h"
#include "sdk/social/Social.h"

class LocalSocial final : public ISocial, public Tracked {
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> onComplete, std::function<void(bool)> onVisibility) override;
    void ActivateApp() override;
    void LogAppEvent(const std::string& name, std::optional<float> valueToSum, const EventParams& params) override;

    bool failsToInitialize = false;

private:
    bool _isInitialized = false;
};

// Stands in for the social network's ad SDK: it keeps what it is told.
class LocalSocialAds final : public ISocialAds {
public:
    void SetDataProcessingOptions(const std::vector<std::string>& options) override { dataProcessingOptions = options; }
    void EnableAdTracking() override { isTrackingEnabled = true; }

    std::optional<std::vector<std::string>> dataProcessingOptions;
    bool isTrackingEnabled = false;
};
