// The buttons that show a price and pay it when clicked, one for each way of paying.
#pragma once

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/offers/PriceOffer.h"

class Button;
class Image;
class Label;

class OfferButton : public Component {
public:
    void SetOffer(std::shared_ptr<const IPriceOffer> offer) { _offer = std::move(offer); }
    void SetHandler(IPriceOffer::Outcome handler) { _callback = std::move(handler); }
    virtual void Begin() {}
    void SetAdditionalTitle(std::string title);
    void HideAdditionalTitle();
    void Show() { Object()->Children().front()->SetActive(true); }
    void Hide() { Object()->Children().front()->SetActive(false); }

protected:
    void Describe(Fields& fields) override;
    // Whether the button goes once it has been paid.
    virtual bool IsSingleUse() const { return true; }

    Ref<Button> _button;
    std::shared_ptr<const IPriceOffer> _offer;

private:
    void Awake() override;
    void Pay();

    Ref<Label> _additionalTitle;
    IPriceOffer::Outcome _callback;
};

class FreeOfferButton : public OfferButton {};

class AdsOfferButton : public OfferButton {
public:
    // Waits until a video can be served.
    void Begin() override;

private:
    void Describe(Fields& fields) override;
    Routine WaitForVideo();
    void ShowReady(bool isReady);

    Ref<SceneObject> _takeMessage;
    Ref<SceneObject> _loadingMessage;
    Ref<Image> _statusIcon;
    Sprite _loadingSprite;
    Sprite _readySprite;
    RoutineHandle _beginRoutine;
};

class ConsumableOfferButton : public OfferButton {
public:
    void ShowPrice(const ConsumablePriceOffer& price);

private:
    void Describe(Fields& fields) override;
    void Update() override;
    bool IsSingleUse() const override { return false; }

    Ref<Image> _consumableImage;
    Ref<Label> _amountTextComponent;
};

namespace OfferButtonsFactory {
// Null for a price that cannot be paid.
OfferButton* CreateOfferButton(const PriceOffer& offer, SceneObject* parent);
}  // namespace OfferButtonsFactory

// Keeps one button in step with an offer's price.
class PriceOffersSection : public Component {
public:
    Event<> OnOfferSuccess;

    void SetPriceOffer(PriceOffer& offer);
    // After a payment the button stays hidden, whatever the price becomes, until this is called.
    void Activate();
    void Begin();
    void Show() { Object()->Children().front()->SetActive(true); }
    void Hide() { Object()->Children().front()->SetActive(false); }

private:
    void Describe(Fields& fields) override { fields("container", _offerButtonContainer); }
    void ReplaceButton(const PriceOffer& offer);
    void OnOutcome(bool isPaid);

    Ref<SceneObject> _offerButtonContainer;
    Ref<OfferButton> _offerButton;
    Subscriptions _offerChanges;
    bool _needHidePriceButton = false;
};
