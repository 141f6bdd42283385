// Optional parameters of one request to show an ad. A table that is handed in is shared, not copied.
#pragma once

#include <memory>

#include "services/advertising/AdsValues.h"

// Wraps a pointer to a table of values and passes additions and lookups on to it. Copies of one
// object point to the same table, so a value added through one is seen through the others.
class ShowAdsParams {
public:
    void Add(std::string key, AdsValues::Value value) { _content->Add(std::move(key), std::move(value)); }

    template <class T>
    std::optional<T> TryGet(std::string_view key) const {
        return _content->TryGet<T>(key);
    }

    template <class T>
    T GetOr(std::string_view key, T defaultValue) const {
        return TryGet<T>(key).value_or(std::move(defaultValue));
    }

    ShowAdsParams() = default;
    // The pointer must not be null, since Add and TryGet use it unchecked.
    explicit ShowAdsParams(std::shared_ptr<AdsValues> content) : _content(std::move(content)) {}

protected:
    // Protected, so that nobody can delete a derived object through a pointer to this type, whose
    // destructor is not virtual.
    ~ShowAdsParams() = default;

private:
    std::shared_ptr<AdsValues> _content = std::make_shared<AdsValues>();
};

// Adds nothing but a type of its own, which lets each show method of IAdsSDK accept only its own
// kind of parameters.
struct ShowBannerParams : ShowAdsParams {
    using ShowAdsParams::ShowAdsParams;
};

struct ShowInterParams : ShowAdsParams {
    using ShowAdsParams::ShowAdsParams;
};

struct ShowRewardParams : ShowAdsParams {
    using ShowAdsParams::ShowAdsParams;
};
