/*
 * Answers bid requests through CallLater with numbered ids, "bid-1" first. A failed request uses
 * up a number too, and failure is read when the answer goes out.
 */
#include "sdk/ads/LocalPreBid.h"

#include "sdk/CallLater.h"

void LocalPreBid::Send(BidRequest request) {
    const BidResponse response{fmt::format("bid-{}", ++_requestCount)};
    CallLater(this, [this, response, request = std::move(request)] {
        failure ? request.onFailure(*failure) : request.onSuccess(response);
    });
}

NetworkData LocalPreBid::ToNetworkData(AdFormat format, const std::string&, const BidResponse& response) const {
    return {format, response.id};
}
