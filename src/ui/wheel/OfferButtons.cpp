/*
 * Builds the button that suits an offer's price and carries the result of paying back to the
 * section. The factory picks the button by the price's concrete type; a click applies the price,
 * and its outcome runs through the handler to OnOutcome, which on success hides the button and
 * raises OnOfferSuccess. A change of price destroys the button and makes another, so what must
 * outlive one, such as whether it is to be hidden, is kept in the section.
 */
#include "ui/wheel/OfferButtons.h"

#include <fmt/core.h>

#include "core/G.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"

void OfferButton::Describe(Fields& fields) {
    fields("button", _button)("additionalTitle", _additionalTitle);
}

void OfferButton::Awake() {
    _button->OnClick.Connect(this, &OfferButton::Pay);
}

void OfferButton::SetAdditionalTitle(std::string title) {
    _additionalTitle->SetText(std::move(title));
}

void OfferButton::HideAdditionalTitle() {
    _additionalTitle->Object()->SetActive(false);
}

void OfferButton::Pay() {
    // The price may change during a video, which replaces this button; the owner must hear of it all the same.
    _offer->Apply([self = Ref<OfferButton>(this), callback = _callback](bool isPaid) {
        // A single-use button switches itself off once paid; a consumable one stays, to be paid
        // again.
        if (isPaid && self && self->IsSingleUse()) self->Object()->SetActive(false);
        if (callback) callback(isPaid);
    });
}

void AdsOfferButton::Describe(Fields& fields) {
    OfferButton::Describe(fields);
    fields("takeMessage", _takeMessage)("loadingMessage", _loadingMessage);
    fields("statusIcon", _statusIcon)("loadingSprite", _loadingSprite)("readySprite", _readySprite);
}

void AdsOfferButton::Begin() {
    // A wait from an earlier Begin is ended first, so that two do not set the same views.
    _beginRoutine.Stop();
    // Not one of the component's own routines: the wait goes on while the button is switched off.
    if (_offer) _beginRoutine = ::StartRoutine(this, WaitForVideo());
}

Routine AdsOfferButton::WaitForVideo() {
    // Shown as loading even when the offer can be applied already; the loop then ends at once and
    // the ready look replaces it.
    ShowReady(false);
    while (!_offer->CanApply()) co_await NextFrame();
    ShowReady(true);
}

void AdsOfferButton::ShowReady(bool isReady) {
    _button->SetInteractable(isReady);
    _statusIcon->SetSprite(isReady ? _readySprite : _loadingSprite);
    _takeMessage->SetActive(isReady);
    _loadingMessage->SetActive(!isReady);
}

void ConsumableOfferButton::Describe(Fields& fields) {
    OfferButton::Describe(fields);
    fields("consumableImage", _consumableImage)("amountText", _amountTextComponent);
}

void ConsumableOfferButton::ShowPrice(const ConsumablePriceOffer& price) {
    _consumableImage->SetSprite(EnumHelper::SpriteFromConsumableType(G::GetConfigs(), price.Type()));
    _amountTextComponent->SetText(FloatExtension::Format(static_cast<float>(price.Amount())));
}

void ConsumableOfferButton::Update() {
    // Checked every frame, as what the player can afford may change while the button is on show.
    if (_offer) _button->SetInteractable(_offer->CanApply());
}

OfferButton* OfferButtonsFactory::CreateOfferButton(const PriceOffer& offer, SceneObject* parent) {
    const IPriceOffer* price = offer.Offer().get();
    OfferButton* button = nullptr;
    if (dynamic_cast<const AdsPriceOffer*>(price)) {
        button = Assets::Create<AdsOfferButton>("UI/OfferButtons/AdsOfferButton", parent);
    } else if (dynamic_cast<const FreePriceOffer*>(price)) {
        button = Assets::Create<FreeOfferButton>("UI/OfferButtons/FreeOfferButton", parent);
    } else if (const auto* cost = dynamic_cast<const ConsumablePriceOffer*>(price)) {
        auto* priced = Assets::Create<ConsumableOfferButton>("UI/OfferButtons/ConsumableOfferButton", parent);
        priced->ShowPrice(*cost);
        button = priced;
    }
    // A price of another type leaves the button null, which callers must allow for.
    if (button) button->SetOffer(offer.Offer());
    return button;
}

void PriceOffersSection::SetPriceOffer(PriceOffer& offer) {
    // Drops the subscription to the earlier offer. The new one holds its offer by reference, so
    // the offer must live as long as the subscription.
    _offerChanges.Reset();
    offer.OnChangeOffer.Connect(_offerChanges, [this, &offer] { ReplaceButton(offer); });
    ReplaceButton(offer);
}

void PriceOffersSection::ReplaceButton(const PriceOffer& offer) {
    if (_offerButton) _offerButton->Object()->Destroy();
    _offerButton = OfferButtonsFactory::CreateOfferButton(offer, _offerButtonContainer);
    if (!_offerButton) return;

    _offerButton->SetHandler([self = Ref<PriceOffersSection>(this)](bool isPaid) {
        if (self) self->OnOutcome(isPaid);
    });
    if (offer.UseLimits()) {
        // Uses left out of the total: 2 used of 5 gives 3/5. The widening to 64 bits keeps the
        // subtraction signed.
        _offerButton->SetAdditionalTitle(
            fmt::format("{0}/{1}", int64_t{offer.MaxUses()} - offer.CurrentUses(), offer.MaxUses()));
    } else {
        _offerButton->HideAdditionalTitle();
    }
    if (_needHidePriceButton) _offerButton->Hide();
}

void PriceOffersSection::OnOutcome(bool isPaid) {
    if (!isPaid) return;
    // Set before the listeners are told, since they may change the price and have a new button
    // made. The button hidden next is the current one, not necessarily the one that was paid.
    _needHidePriceButton = true;
    if (_offerButton) _offerButton->Hide();
    OnOfferSuccess();
}

void PriceOffersSection::Activate() {
    _needHidePriceButton = false;
    if (_offerButton) _offerButton->Show();
}

void PriceOffersSection::Begin() {
    if (_offerButton) _offerButton->Begin();
}
