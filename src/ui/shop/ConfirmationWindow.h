// Asks whether to buy a market item for its price.
#pragma once

#include "ui/framework/Window.h"
#include "ui/shop/ShopItemUI.h"

class ConfirmationWindow : public ParameterlessWindow {
public:
    // Purchased from the buy button, None from the close button; the window then closes.
    Event<const ConfBaseShopItem*, EnumClickResult> OnHaveResult;

    int ZOrder() const override { return -6; }
    bool NeedShowBackground() const override { return false; }

    void SetItemForBuy(const ConfBaseShopItem* item);
    void UpdateView();

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void BuyButtonClick();
    void CloseButtonClick();

    Ref<Button> _closeButton, _buyButton;
    Ref<Image> _image;
    Ref<Label> _priceText;
    const ConfBaseShopItem* _itemToBuy = nullptr;
};
