// Ads that are only heard. The game hands this service the player's consent, but never starts it.
#pragma once

class IAudioAds {
public:
    virtual ~IAudioAds() = default;
    virtual bool IsInitialized() const = 0;
    virtual void SetGdprConsent(bool isGranted) = 0;
};

class LocalAudioAds final : public IAudioAds {
public:
    bool IsInitialized() const override { return isInitialized; }
    void SetGdprConsent(bool isGranted) override { hasConsent = isGranted; }

    bool isInitialized = false;
    bool hasConsent = false;
};
