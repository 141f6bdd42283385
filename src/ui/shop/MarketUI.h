// The cosmetic market's screen: a tab for each section along the top, the open section's items on pages of nine, and
// a turning preview of the chosen item above them. The first tap on a cell chooses it (and wears it when it is owned);
// a second tap on a chosen item that is not owned buys it, through a confirmation when the market asks for one.
#pragma once

#include <memory>

#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"
#include "ui/shop/ShopItemUI.h"

class BaseItemPreviewer;
class Button;
class ConfirmationWindow;
class Image;
class ScrollView;

class ShopTab : public Component {
public:
    void Init();
    void SetClickAction(std::function<void(ShopTab*)> action) { _clickAction = std::move(action); }
    void SetSpriteFromPath(std::string_view path);
    void SetActiveState(bool isActive);
    bool IsActive() const { return _activeBackground->IsActiveSelf(); }

private:
    void Describe(Fields& fields) override;
    void OnButtonClick();

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<SceneObject> _activeBackground, _inactiveBackground;
    std::function<void(ShopTab*)> _clickAction;
};

// A preview of a whole section; no section has one yet, so these do nothing.
class BaseShopSectionPreview : public Component {
public:
    virtual void ChangeItem(const ConfBaseShopItem* /*item*/) {}
    virtual void Show(bool /*skipAnimation*/) {}
    virtual void Hide(bool /*skipAnimation*/) {}
};

class SectionPreview : public BaseShopSectionPreview {
public:
    bool IsActive = false;
};

// One market section: its shop's items on pages, and its previewer on the window's stage.
class BaseMarketSectionUI : public Component {
public:
    static constexpr std::string_view SectionPrefab = "UI/Templates/DefaultSection";
    static constexpr std::string_view PageTemplate = "UI/Templates/PageTemplate";

    bool NeedPurchaseConfirmation = false;
    BaseShop* Shop() const { return _shop; }

    void Init();
    void SetShop(BaseShop* shop);
    void FillItems();
    void SetPreviewContainer(SceneObject* container);
    void OnItemClick(const ConfBaseShopItem* itemConf, const ItemClickResult& result);
    bool TryGetSelectedItem(uint32_t& itemId) const;
    const ConfBaseShopItem* SelectedItem() const { return _selectedItem; }
    void SyncShopItemsView();
    std::vector<ShopItemUI*> Items() const;
    const std::vector<Ref<ShopPageUI>>& Pages() const { return _pages; }
    BaseItemPreviewer* Previewer() const { return _itemPreviewer; }

    // Pages are turned by swiping or by the arrows.
    void ShowPage(int page);

    void Open();
    void Hide();
    void Close();

private:
    void Describe(Fields& fields) override;
    void AddItem(const ConfBaseShopItem* item);
    ShopPageUI* GetOrCreatePageForNextItem();
    void SyncShopItemPreview();
    bool NeedShadedItem(const ConfBaseShopItem& item) const;
    void OpenConfirmationWindow(const ConfBaseShopItem* purchasingItem);
    void ConfirmationWindowResult(const ConfBaseShopItem* item, EnumClickResult result);
    void PurchaseAndEquipItem(const ConfBaseShopItem& item);
    void SelectEquipmentOrFirstItem();
    const ConfBaseShopItem* GetEquipmentItem() const;
    void ChangeSelectedItem(const ConfBaseShopItem* itemConf, bool withUpdate);
    void SyncSelectedItemConfInUI();
    void SyncPaging();

    BaseShop* _shop = nullptr;
    Ref<ShopPageUI> _pageTemplate;
    Ref<SceneObject> _pagesContainer;
    Ref<ScrollView> _view;
    Ref<Button> _previousPage, _nextPage;
    Ref<Label> _pageNumber;
    std::vector<Ref<ShopPageUI>> _pages;
    const ConfBaseShopItem* _selectedItem = nullptr;
    Ref<BaseItemPreviewer> _itemPreviewer;
    Ref<ConfirmationWindow> _confirmationWindow;
    ItemClickResult _itemClickResult;
};

namespace MarketSectionFactory {
// Throws without a shop.
BaseMarketSectionUI* CreateSection(BaseShop* shop, SceneObject* parent);
}  // namespace MarketSectionFactory

class MarketUI : public ParameterlessWindow {
public:
    static constexpr std::string_view PreviewContainerPath = "UI/ItemPreviews/ItemPreviewContainer";
    static constexpr std::string_view MarketConfig = "@market/market";

    // What the start screen's shop button does: a fresh market from its config, in this window, shown.
    static MarketUI* Open();

    int ZOrder() const override { return 0; }
    bool NeedShowBackground() const override { return false; }

    void SetMarket(std::unique_ptr<Market> market);
    int SectionsCount() const { return static_cast<int>(_sections.size()); }
    int ActiveSection() const { return _activeSection; }
    const std::vector<Ref<BaseMarketSectionUI>>& Sections() const { return _sections; }
    const std::vector<Ref<ShopTab>>& Tabs() const { return _tabs; }
    void SetActiveSection(int index);

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    // The market has the screen to itself while it is open.
    void OnShowed() override { _hiddenWindows.HideAll({this}); }
    void OnHidden() override { _hiddenWindows.Restore(); }
    void Update() override;
    void Clear();
    void CreateSections();
    void CreateSection(const Market::MarketSection& section);
    ShopTab* CreateTabUI(const std::string& previewPath);
    BaseMarketSectionUI* CreateShopUI(BaseShop& shop);
    void SetPreviewContainerForSections();
    void HideAllSections();
    void HideSection(int index);
    void OpenSection(int index);
    void OpenSection(ShopTab* tab);
    void AfterCloseAction(Window* window);

    Ref<SceneObject> _shopParent, _tabsParent, _previewSlot;
    Ref<SceneObject> _previewContainer;
    Ref<ShopTab> _tabUITemplate;
    std::vector<Ref<ShopTab>> _tabs;
    std::vector<Ref<BaseMarketSectionUI>> _sections;
    std::unique_ptr<Market> _market;
    int _activeSection = -1;
    Ref<Button> _closeButton;
    Ref<Label> _coins;
    uint64_t _coinsShown = UINT64_MAX;
    HiddenWindows _hiddenWindows;
};
