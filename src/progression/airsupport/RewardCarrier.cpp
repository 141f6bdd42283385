/*
 * Queues deliveries first in, first out, and credits whatever is still queued on settling up or on
 * destruction.
 */
#include "progression/airsupport/RewardCarrier.h"

#include "core/G.h"

void RewardCarrier::Awake() {
    G::OnSettleUp().Connect(this, &RewardCarrier::CreditCargo);
    G::PostponeAutosaveWhile(this, [this] { return Carried() > 0; });
}

void RewardCarrier::Load(Delivery delivery) {
    _cargo.push_back(std::move(delivery));
}

Delivery RewardCarrier::Unload() {
    // at() throws on an empty queue, so callers check Carried() first.
    Delivery oldest = std::move(_cargo.at(0));
    _cargo.pop_front();
    return oldest;
}

void RewardCarrier::CreditCargo() {
    // Each delivery leaves the queue before it is credited, so a second call finds nothing to pay
    // again.
    while (Carried() > 0)
        for (const RewardsPack& pack : Unload()) pack.Credit();
}
