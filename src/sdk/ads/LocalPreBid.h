// Stands in for the bidding network: it answers every request, once.
#pragma once

#include "sdk/ads/IPreBid.h"

class LocalPreBid final : public IPreBid, public Tracked {
public:
    void Initialize(const std::string&) override {}
    void Send(BidRequest request) override;
    std::string NetworkName() const override { return "prebid"; }
    NetworkData ToNetworkData(AdFormat format, const std::string& slotKey, const BidResponse& response) const override;

    int RequestCount() const { return _requestCount; }

    // While set, every request fails with this message.
    std::optional<std::string> failure;

private:
    int _requestCount = 0;
};
