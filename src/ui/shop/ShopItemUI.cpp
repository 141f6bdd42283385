/*
 * Draws market cells and lays them out in rows on a page. A page is given a state getter and a
 * click action and passes both to each cell it creates. A cell keeps no record of ownership:
 * SyncView asks the getter again each time and picks background, icon and price bar from the
 * answer. A tap leaves through the click action together with a callback, through which the result
 * comes back to the cell.
 */
#include "ui/shop/ShopItemUI.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/tween/Tweens.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"

namespace {
constexpr float SHAKE_TIME = 0.5f;
// Sideways only: y and z are zero.
constexpr Vec3 SHAKE_STRENGTH{20, 0, 0};
constexpr int SHAKE_VIBRATO = 15;
}  // namespace

// Anything other than worn or owned is shown as for sale.
ShopItemUI::UIItemShopState ShopItemUI::UIItemStateFromShopState(ItemShopState state) {
    switch (state) {
        case ItemShopState::Equipment: return UIItemShopState::Equipment;
        case ItemShopState::Purchased: return UIItemShopState::Purchased;
        default: return UIItemShopState::NotPurchased;
    }
}

void ShopItemUI::Describe(Fields& fields) {
    fields("equipment", _equipmentBackground)("purchased", _purchasedBackground)(
        "notPurchased", _notPurchasedBackground)("icon", _itemIcon)("button", _button)("priceBar", _priceBar)(
        "price", _priceText)("body", _rect);
}

void ShopItemUI::Init() {
    _button->OnClick.Connect(this, &ShopItemUI::OnButtonClick);
}

// Needs a config that is not null and that outlives the cell, which keeps the pointer. Both
// sprites are loaded here, so SyncView only has to swap them after a purchase.
void ShopItemUI::SetItemConf(const ConfBaseShopItem* itemConf) {
    _itemConf = itemConf;
    _openSprite = Sprite::Load(itemConf->openPreviewIcon);
    _hidedSprite = Sprite::Load(itemConf->hidedPreviewIcon);
    SyncView();
}

// Without a getter the cell counts as not purchased. Call it again after anything changes
// ownership, since the cell is not told by itself.
void ShopItemUI::SyncView() {
    if (!_itemConf) return;
    _state = _stateGetter ? UIItemStateFromShopState(_stateGetter(*_itemConf)) : UIItemShopState::NotPurchased;
    const bool forSale = _state == UIItemShopState::NotPurchased || _state == UIItemShopState::NoMoney;
    _priceBar->SetActive(forSale);
    if (forSale) _priceText->SetText(FloatExtension::Format(static_cast<float>(_itemConf->price)));
    _itemIcon->SetSprite(forSale ? _hidedSprite : _openSprite);
    _equipmentBackground->Object()->SetActive(_state == UIItemShopState::Equipment);
    _purchasedBackground->Object()->SetActive(_state == UIItemShopState::Purchased);
    _notPurchasedBackground->Object()->SetActive(forSale);
}

void ShopItemUI::Selected() {
    // Selecting a selected cell again must leave its tweens alone: the shake for NoMoney starts
    // just before the section repeats the selection, and the kill below would cut it off.
    if (_isSelected) return;
    Tweens::Kill(_rect.Get(), true);
    Tweens::Scale(_rect.Get(), SELECTED_SCALE, RESCALE_TIME, Ease::OutQuad);
    _isSelected = true;
    SyncView();
}

void ShopItemUI::Unselected() {
    if (!_isSelected) return;
    _isSelected = false;
    Tweens::Kill(_rect.Get(), true);
    Tweens::Scale(_rect.Get(), 1, RESCALE_TIME, Ease::OutQuad);
    SyncView();
}

void ShopItemUI::OnButtonClick() {
    if (_onClick)
        _onClick(_itemConf, [self = Ref<ShopItemUI>(this)](EnumClickResult result) {
            if (self) self->OnItemClickResult(result);
        });
}

void ShopItemUI::OnItemClickResult(EnumClickResult result) {
    if (result != EnumClickResult::NoMoney) return;
    Tweens::Kill(_rect.Get(), true);
    Tweens::Shake(_rect.Get(), SHAKE_STRENGTH, SHAKE_TIME, SHAKE_VIBRATO);
}

void ShopPageUI::Init() {
    _itemsLineTemplate->SetActive(false);
}

// The getter is set before the config because SetItemConf draws the cell at once. There is no
// check for a free slot here: callers ask CanAddItem first, or a tenth item would start a fourth
// row.
void ShopPageUI::AddItem(const ConfBaseShopItem* item) {
    ShopItemUI* cell = CreateItemUI(GetOrCreateContainerForNextSlot(), item->grade);
    cell->SetStateGetter(_itemStateGetter);
    cell->SetItemConf(item);
    cell->SetClickAction(_onItemClick);
}

// Whole-number division finds the row: with 2 cells the next goes to row 0, with 3 to row 1, which
// is cloned if it is not there yet. It has to run before the new cell joins _items.
SceneObject* ShopPageUI::GetOrCreateContainerForNextSlot() {
    const auto row = static_cast<size_t>(BusySlotsCount() / ROW_LENGTH);
    if (row < _containers.size()) return _containers[row];
    SceneObject* line = _itemsLineTemplate->Clone(_itemsLineTemplate->Parent());
    line->SetActive(true);
    _containers.emplace_back(line);
    return line;
}

ShopItemUI* ShopPageUI::CreateItemUI(SceneObject* parent, EnumGrade grade) {
    ShopItemUI* cell = CreateItem(grade);
    cell->Object()->SetParent(parent, Keep::LocalPlacement);
    cell->Init();
    cell->Object()->SetActive(true);
    _items.emplace_back(cell);
    return cell;
}

// Every grade but COMMON gets the legendary cell.
ShopItemUI* ShopPageUI::CreateItem(EnumGrade grade) {
    return Assets::Create<ShopItemUI>(grade == EnumGrade::COMMON ? COMMON_ITEM_PATH : LEGENDARY_ITEM_PATH);
}

bool ShopPageUI::HaveItemWithConf(const ConfBaseShopItem* conf) const {
    return std::ranges::any_of(_items, [&](const Ref<ShopItemUI>& cell) { return cell->ItemConf() == conf; });
}

void ShopPageUI::SetSelectedItem(const ConfBaseShopItem* conf) {
    for (const Ref<ShopItemUI>& cell : _items) cell->ItemConf() == conf ? cell->Selected() : cell->Unselected();
}

void ShopPageUI::ResetSelectedItem() {
    for (const Ref<ShopItemUI>& cell : _items) cell->Unselected();
}

// Takes the first selected cell. With none, itemId becomes 0, so go by the returned flag.
bool ShopPageUI::TryGetSelectedItemId(uint32_t& itemId) const {
    for (const Ref<ShopItemUI>& cell : _items) {
        if (!cell->IsSelected()) continue;
        itemId = cell->ItemConf()->itemAmount.protoId;
        return true;
    }
    itemId = 0;
    return false;
}
