// What the mediation stand-in puts on the screen, over everything else: a banner and a full-screen card, both of
// which take turns through a few made-up products.
#pragma once

#include "engine/scene/Component.h"

class Button;
class Image;
class Label;

class HouseAds : public Component {
public:
    // The cross of an interstitial, or the skip of a video.
    Event<> OnDismiss;

    static HouseAds* Create();

    void SetBannerVisible(bool visible);
    void OpenCard(bool isRewarded);
    void UpdateCard(float secondsShown, float duration, bool canDismiss);
    void CloseCard();

private:
    struct Product {
        std::string art;
        Color color;
        std::string title;
        std::string slogan;

        void Describe(Fields& fields) { fields("art", art)("color", color)("title", title)("slogan", slogan); }
    };

    struct Poster {
        Ref<SceneObject> root;
        Ref<Image> backdrop;
        Ref<Image> art;
        Ref<Label> title;
        Ref<Label> slogan;
        size_t turn = 0;

        void Describe(Fields& fields);
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void ShowNextProduct(Poster& poster);
    Routine RotateBanner();

    std::vector<Product> _products;
    Poster _banner;
    Poster _card;
    float _bannerSeconds = 30;
    Ref<SceneObject> _rays;
    Ref<Image> _progress;
    Ref<Label> _countdown;
    Ref<Button> _closeButton;
    Ref<Button> _skipButton;
    bool _isRewarded = false;
};
