// One cell of the daily offer: a gift with its price, waiting for a video, or taken.
#pragma once

#include "engine/scene/Component.h"
#include "progression/offers/DailyOffer.h"

class Button;
class Image;
class Label;

class DailyItemUI : public Component {
public:
    Event<> OnClick;

    void Init(DailyOffer::Item item);
    // Empty for a cell that the offer has no item for.
    const DailyOffer::Item& Data() const { return _data; }
    void FillView();
    void PlayCollectVFX();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    Ref<Button> _button;
    Ref<Image> _itemIcon;
    Ref<Label> _itemsAmountText;
    Ref<SceneObject> _priceBar;
    Ref<Label> _priceText;
    Ref<Image> _consumableIcon;
    Ref<SceneObject> _loadingBar;
    std::vector<Ref<SceneObject>> _receivedStateObjects;
    std::vector<Ref<SceneObject>> _activeStateObjects;
    Ref<SceneObject> _vfxContainer;
    DailyOffer::Item _data;
};
