// A receiver of product analytics.
#pragma once

#include "services/analytics/ProductStatistics.h"

// Sets out the calls that ProductStatistics forwards, and supplies a receiver that discards them
// all. Another receiver has to implement every method, since none has a default, and takes effect
// once Sink in ProductStatistics.cpp returns it.
class IProductSDK {
public:
    virtual ~IProductSDK() = default;
    virtual void Init() = 0;
    // `progression` is either an id chosen by the caller or a combined location name, such as
    // "world_01 - location_007".
    virtual void AddProgressionEvent(EnumProductProgressStatus status, const std::string& progression) = 0;
    virtual void AddResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                                   const std::string& itemType, const std::string& itemId) = 0;
    virtual void AddAdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
                            const std::string& adPlacement) = 0;
    virtual void AddDesignEvent(const std::string& id) = 0;
};

// Gives ProductStatistics a receiver to call at all times, so its functions need no null check.
class NullProductSDK final : public IProductSDK {
public:
    void Init() override {}
    void AddProgressionEvent(EnumProductProgressStatus, const std::string&) override {}
    void AddResourcesEvent(EnumProductResourcesFlow, const std::string&, float, const std::string&,
                           const std::string&) override {}
    void AddAdEvent(EnumProductAdAction, EnumProductAdType, const std::string&, const std::string&) override {}
    void AddDesignEvent(const std::string&) override {}
};
