/*
 * Shows the game's own adverts: a banner that changes by itself and a full card that its caller
 * drives. For a card, call OpenCard, then UpdateCard with the time shown so far, then CloseCard.
 * Both posters draw on the same product list but count their turns separately.
 */
#include "sdk/ads/HouseAds.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Saturate.h"
#include "engine/resources/Templates.h"

void HouseAds::Poster::Describe(Fields& fields) {
    fields("root", root)("backdrop", backdrop)("art", art)("title", title)("slogan", slogan)("turn", turn);
}

void HouseAds::Describe(Fields& fields) {
    fields("products", _products)("banner", _banner)("card", _card)("bannerSeconds", _bannerSeconds);
    fields("rays", _rays)("progress", _progress)("countdown", _countdown);
    fields("closeButton", _closeButton)("skipButton", _skipButton);
}

HouseAds* HouseAds::Create() {
    SceneObject* object = Templates::Get("Ads/HouseAds").Clone();
    object->KeepAcrossScenes();
    return object->GetComponent<HouseAds>();
}

void HouseAds::Awake() {
    // Both buttons report the same dismissal; which of them can be pressed is settled in
    // UpdateCard.
    for (Button* button : {_closeButton, _skipButton}) button->OnClick.Connect(this, [this] { OnDismiss(); });
    StartRoutine(RotateBanner());
}

void HouseAds::SetBannerVisible(bool visible) {
    _banner.root->SetActive(visible);
}

void HouseAds::OpenCard(bool isRewarded) {
    _isRewarded = isRewarded;
    ShowNextProduct(_card);
    _countdown->SetTerm(isRewarded ? "houseAdRewardIn" : "houseAdClosesIn");
    _card.root->SetActive(true);
}

void HouseAds::UpdateCard(float secondsShown, float duration, bool canDismiss) {
    _progress->SetFillAmount(secondsShown / duration);
    // Rounded up: 1.2 seconds into 5 shows 4, and 0 appears only when the time is up. `duration`
    // must be above zero, as the progress divides by it.
    _countdown->SetParameter("SECONDS", CeilToInt(duration - secondsShown));
    _closeButton->Object()->SetActive(canDismiss && !_isRewarded);
    _skipButton->Object()->SetActive(canDismiss && _isRewarded);

    // The product springs in and then rocks in front of the turning rays.
    const float spring = 1 - std::exp(-7 * secondsShown) * std::cos(12 * secondsShown);
    // The scale starts at 0.4, overshoots to about 1.1 after a quarter of a second, and settles at
    // 1. The pose is computed from the time shown, not added up, so the frame rate does not alter
    // it.
    _card.art->Object()->SetLocalScale(Vec3(std::lerp(0.4f, 1.0f, spring)));
    _card.art->Object()->SetLocalRotation(Euler({0, 0, 4 * std::sin(2.4f * secondsShown)}));
    _rays->SetLocalRotation(Euler({0, 0, -14 * secondsShown}));
}

void HouseAds::CloseCard() {
    _card.root->SetActive(false);
}

void HouseAds::ShowNextProduct(Poster& poster) {
    // With 3 products the turns run 0, 1, 2, 0. The list must not be empty, since the remainder
    // divides by its size.
    const Product& product = _products.at(poster.turn++ % _products.size());
    poster.backdrop->SetColor(product.color);
    poster.art->SetSprite(product.art);
    poster.title->SetTerm(product.title);
    poster.slogan->SetTerm(product.slogan);
}

Routine HouseAds::RotateBanner() {
    while (true) {
        ShowNextProduct(_banner);
        // Real time, so the banner keeps changing while the game is paused.
        co_await RealSeconds(_bannerSeconds);
    }
}
