// What an ad SDK is started with. Copies share the table that the first was built from.
#pragma once

#include <memory>

#include "services/advertising/AdsValues.h"

// The texts that every ad SDK needs. One that was not given is empty.
struct RequiredData {
    std::string MediationKey;
    std::string BannerUnit;
    std::string RewardUnit;
    std::string InterstitialUnit;
};

class AdvertisingData {
public:
    // Throws when the table lacks one of the four required keys.
    explicit AdvertisingData(std::shared_ptr<const AdsValues> settings);
    AdvertisingData(RequiredData required, std::shared_ptr<const AdsValues> additional);

    const std::string& MediationKey() const { return _required.MediationKey; }
    const std::string& BannerUnit() const { return _required.BannerUnit; }
    const std::string& RewardUnit() const { return _required.RewardUnit; }
    const std::string& InterstitialUnit() const { return _required.InterstitialUnit; }

    template <class T>
    std::optional<T> TryGet(std::string_view key) const {
        return _additional->TryGet<T>(key);
    }

    template <class T>
    T GetOr(std::string_view key, T defaultValue) const {
        return TryGet<T>(key).value_or(std::move(defaultValue));
    }

    std::string GetStringOr(std::string_view key, std::string defaultValue) const;

    // For the log: the mediation key is masked wherever it appears.
    std::string ToString() const;

private:
    RequiredData _required;
    std::shared_ptr<const AdsValues> _additional;
};
