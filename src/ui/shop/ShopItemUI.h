// A cell of the cosmetic market, and a page of nine of them in rows of three.
#pragma once

#include <functional>

#include "engine/canvas/Sprite.h"
#include "engine/scene/Component.h"
#include "progression/shop/Market.h"

class Button;
class Image;
class Label;

// The section's answer to a tap. None also covers a tap that merely chose an item, and NoMoney is
// the one value a cell reacts to, with a shake.
enum class EnumClickResult : int32_t { None, Purchased, Equipped, NoMoney };
using ItemClickResult = std::function<void(EnumClickResult)>;
using ItemClickAction = std::function<void(const ConfBaseShopItem*, ItemClickResult)>;
using ItemStateGetter = std::function<ItemShopState(const ConfBaseShopItem&)>;

class ShopItemUI : public Component {
public:
    // NoMoney is drawn as NotPurchased.
    enum class UIItemShopState : int32_t { Equipment, Purchased, NotPurchased, NoMoney };

    // Relative to the normal scale of 1, to which Unselected returns.
    static constexpr float SELECTED_SCALE = 1.1f;
    static constexpr float RESCALE_TIME = 0.15f;

    static UIItemShopState UIItemStateFromShopState(ItemShopState state);

    void Init();
    void SetItemConf(const ConfBaseShopItem* itemConf);
    // Redraws from the current shop state; does nothing until a config is set.
    void SyncView();
    void Selected();
    void Unselected();

    void SetClickAction(ItemClickAction action) { _onClick = std::move(action); }
    // Set it before SetItemConf, whose first drawing already asks it.
    void SetStateGetter(ItemStateGetter getter) { _stateGetter = std::move(getter); }
    bool IsSelected() const { return _isSelected; }
    const ConfBaseShopItem* ItemConf() const { return _itemConf; }
    // The state as of the last SyncView, not a fresh look at the shop.
    UIItemShopState State() const { return _state; }

private:
    void Describe(Fields& fields) override;
    void OnButtonClick();
    // Receives the answer to this cell's own tap, at once or after a confirmation.
    void OnItemClickResult(EnumClickResult result);

    ItemClickAction _onClick;
    ItemStateGetter _stateGetter;
    Ref<Image> _equipmentBackground, _notPurchasedBackground, _purchasedBackground, _itemIcon;
    // The open sprite is for owned items, the hided one for those still for sale.
    Sprite _openSprite, _hidedSprite;
    Ref<Button> _button;
    Ref<SceneObject> _priceBar;
    Ref<Label> _priceText;
    // What is scaled and shaken: the cell's look inside the place that the row gives it.
    Ref<SceneObject> _rect;
    UIItemShopState _state = UIItemShopState::NotPurchased;
    const ConfBaseShopItem* _itemConf = nullptr;
    // Guards Selected and Unselected, so repeating either starts no new tween.
    bool _isSelected = false;
};

class ShopPageUI : public Component {
public:
    static constexpr std::string_view COMMON_ITEM_PATH = "Market/ShopItems/CommonItem";
    static constexpr std::string_view LEGENDARY_ITEM_PATH = "Market/ShopItems/LegendaryItem";
    // Cells in a row; with nine slots a page has at most three rows.
    static constexpr int ROW_LENGTH = 3;

    int SlotsCount() const { return _slotsCount; }
    const std::vector<Ref<ShopItemUI>>& Items() const { return _items; }
    int BusySlotsCount() const { return static_cast<int>(_items.size()); }
    int RemainingSlots() const { return _slotsCount - BusySlotsCount(); }
    // True for 0 to 8 cells and false at 9, when the section starts another page.
    bool CanAddItem() const { return RemainingSlots() > 0; }

    void Init();
    void AddItem(const ConfBaseShopItem* item);
    // Compares pointers, so it finds only the very config object that was added.
    bool HaveItemWithConf(const ConfBaseShopItem* conf) const;
    void SetSelectedItem(const ConfBaseShopItem* conf);
    void SetSelectedItem(int /*index*/) {}
    void ResetSelectedItem();
    bool TryGetSelectedItemId(uint32_t& itemId) const;
    // Reaches only cells added afterwards, as each takes its copy in AddItem; the same goes for
    // the state getter.
    void SetItemClickAction(ItemClickAction action) { _onItemClick = std::move(action); }
    void SetItemStateGetter(ItemStateGetter getter) { _itemStateGetter = std::move(getter); }

private:
    void Describe(Fields& fields) override { fields("itemsLineTemplate", _itemsLineTemplate); }
    SceneObject* GetOrCreateContainerForNextSlot();
    ShopItemUI* CreateItemUI(SceneObject* parent, EnumGrade grade);
    static ShopItemUI* CreateItem(EnumGrade grade);

    int _slotsCount = 9;
    Ref<SceneObject> _itemsLineTemplate;
    // Rows made so far, in order; the index is the cell count divided by ROW_LENGTH.
    std::vector<Ref<SceneObject>> _containers;
    std::vector<Ref<ShopItemUI>> _items;
    ItemClickAction _onItemClick;
    ItemStateGetter _itemStateGetter;
};
