/*
 * Turns a configured price into an object that can say whether it can be paid and then take the
 * payment. SetOffer picks the object by price type, and its outcome goes to the caller's callback
 * as paid or not paid. PriceOffer also carries the use counts, which it stores but does not
 * enforce.
 */
#include "progression/offers/PriceOffer.h"

#include "battle/loot/LootConsumable.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "foundation/config/Configs.h"
#include "foundation/records/conf/ConfItems.h"
#include "services/ads/Ads.h"

void NonePriceOffer::Apply(Outcome callback) const {
    if (callback) callback(false);
}

void FreePriceOffer::Apply(Outcome callback) const {
    if (callback) callback(true);
}

bool AdsPriceOffer::CanApply() const {
    return Ads::HasRewardVideo();
}

void AdsPriceOffer::Apply(Outcome callback) const {
    const auto finish = [callback](bool isPaid) {
        // Time runs again before the callback, so whatever it starts does not begin in a stopped
        // game.
        Time::SetScale(1);
        if (callback) callback(isPaid);
    };
    Time::SetScale(0);
    Ads::ShowReward(
        "keks", [finish] { finish(true); }, [finish](const AdsFailEventArgs&) { finish(false); },
        [] { Time::SetScale(1); });
}

bool ConsumablePriceOffer::CanApply() const {
    return Save::Inventory().GetConsumableItemAmount(_type) >= _amount;
}

void ConsumablePriceOffer::Apply(Outcome callback) const {
    // The result of TrySpend decides, so a balance that shrank since CanApply is reported as not
    // paid.
    const bool isPaid = Save::Inventory().TrySpend(_type, _amount);
    if (isPaid) LootConsumable::SyncTargetCounter(_type);
    if (callback) callback(isPaid);
}

void PriceOffer::SetOffer(const ConfPrice* offer, bool useLimits) {
    _priceOffer = CreateOffer(offer);
    // The pointer is kept for GetPriceType, so the config must outlive this object.
    _conf = offer;
    _useLimits = useLimits;
    OnChangeOffer();
}

void PriceOffer::SetLimits(uint32_t current, int max) {
    _currentUses = current;
    _maxUses = max;
}

EnumOfferPrice PriceOffer::GetPriceType() const {
    return _conf ? _conf->priceType : EnumOfferPrice::UNAVAILABLE;
}

std::shared_ptr<const IPriceOffer> PriceOffer::CreateOffer(const ConfPrice* offer) {
    // A null offer counts as UNAVAILABLE and falls to the default, so Offer() is never null after
    // SetOffer.
    switch (offer ? offer->priceType : EnumOfferPrice::UNAVAILABLE) {
        case EnumOfferPrice::FREE: return std::make_shared<FreePriceOffer>();
        case EnumOfferPrice::ADS: return std::make_shared<AdsPriceOffer>();
        case EnumOfferPrice::CONSUMABLE:
            return std::make_shared<ConsumablePriceOffer>(G::GetConfigs().Get<ConfConsumable>(offer->consumable).type,
                                                          offer->amount);
        default: return std::make_shared<NonePriceOffer>();
    }
}
