// A second ad network, which bids before the mediation loads a banner or an interstitial.
#pragma once

#include <functional>

#include "sdk/ads/IAdMediation.h"

struct BidResponse {
    std::string id;
};

// Exactly one of the two callbacks runs, once.
struct BidRequest {
    AdFormat format = AdFormat::BANNER;
    std::string slotKey;
    int width = 0;  // of a banner
    int height = 0;
    std::function<void(const BidResponse&)> onSuccess;
    std::function<void(const std::string& message)> onFailure;
};

class IPreBid {
public:
    virtual ~IPreBid() = default;
    virtual void Initialize(const std::string& appId) = 0;
    virtual void Send(BidRequest request) = 0;
    // The name under which the mediation knows this network.
    virtual std::string NetworkName() const = 0;
    virtual NetworkData ToNetworkData(AdFormat format, const std::string& slotKey,
                                      const BidResponse& response) const = 0;
};
