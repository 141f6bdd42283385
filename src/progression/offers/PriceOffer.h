// What one use of a repeatable action costs right now, and the ways of paying for it.
#pragma once

#include <functional>
#include <memory>

#include "engine/scene/Event.h"
#include "foundation/records/Enums.h"

struct ConfPrice;

class IPriceOffer {
public:
    using Outcome = std::function<void(bool isPaid)>;

    virtual ~IPriceOffer() = default;
    virtual bool CanApply() const = 0;
    // Takes the payment. The callback may be empty.
    virtual void Apply(Outcome callback) const = 0;
};

class NonePriceOffer : public IPriceOffer {
public:
    bool CanApply() const override { return false; }
    void Apply(Outcome callback) const override;
};

class FreePriceOffer : public IPriceOffer {
public:
    bool CanApply() const override { return true; }
    void Apply(Outcome callback) const override;
};

// A video that the player skips gives no outcome.
class AdsPriceOffer : public IPriceOffer {
public:
    bool CanApply() const override;
    void Apply(Outcome callback) const override;
};

class ConsumablePriceOffer : public IPriceOffer {
public:
    ConsumablePriceOffer(EnumConsumable type, uint32_t amount) : _type(type), _amount(amount) {}

    EnumConsumable Type() const { return _type; }
    uint32_t Amount() const { return _amount; }
    bool CanApply() const override;
    void Apply(Outcome callback) const override;

private:
    EnumConsumable _type;
    uint32_t _amount;
};

class PriceOffer {
public:
    Event<> OnChangeOffer;

    // Without a price nothing can be paid.
    void SetOffer(const ConfPrice* offer, bool useLimits);
    // Before SetOffer, so that its listeners see the new numbers.
    void SetLimits(uint32_t current, int max);

    // Shared, since a payment usually changes the price while its own strategy is still at work.
    const std::shared_ptr<const IPriceOffer>& Offer() const { return _priceOffer; }
    EnumOfferPrice GetPriceType() const;
    uint32_t CurrentUses() const { return _currentUses; }
    int MaxUses() const { return _maxUses; }
    bool UseLimits() const { return _useLimits; }

private:
    static std::shared_ptr<const IPriceOffer> CreateOffer(const ConfPrice* offer);

    std::shared_ptr<const IPriceOffer> _priceOffer;
    const ConfPrice* _conf = nullptr;
    uint32_t _currentUses = 0;
    int _maxUses = 0;
    bool _useLimits = false;
};
