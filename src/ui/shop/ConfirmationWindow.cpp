/*
 * Shows the price and picture of the item it was given, and answers through OnHaveResult. It takes
 * no payment itself: the listener acts on the result.
 */
#include "ui/shop/ConfirmationWindow.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/extensions/FloatExtension.h"

void ConfirmationWindow::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("buyButton", _buyButton)("image", _image)("priceText", _priceText);
}

void ConfirmationWindow::OnInit() {
    _buyButton->OnClick.Connect(this, &ConfirmationWindow::BuyButtonClick);
    _closeButton->OnClick.Connect(this, &ConfirmationWindow::CloseButtonClick);
}

void ConfirmationWindow::SetItemForBuy(const ConfBaseShopItem* item) {
    // Only the pointer is kept, so the item must outlive the answer.
    _itemToBuy = item;
    UpdateView();
}

void ConfirmationWindow::UpdateView() {
    if (!_itemToBuy) return;
    _priceText->SetText(FloatExtension::Format(static_cast<float>(_itemToBuy->price)));
    _image->SetSprite(_itemToBuy->openPreviewIcon);
}

void ConfirmationWindow::BuyButtonClick() {
    // Listeners run before the window closes, and get null if no item was set.
    OnHaveResult(_itemToBuy, EnumClickResult::Purchased);
    Close();
}

void ConfirmationWindow::CloseButtonClick() {
    OnHaveResult(_itemToBuy, EnumClickResult::None);
    Close();
}
