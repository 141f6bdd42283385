/*
 * Builds the market screen from a Market and handles its taps, purchases and previews. SetMarket
 * makes a tab and a section for each market section, kept at the same index in two lists, then
 * opens the first. A section spreads its shop's items over pages, whose cells ask it for their
 * state and send it their taps. OnItemClick decides between choosing, wearing and buying, and then
 * brings cells and preview up to date. Previewers belong to the sections but share the window's
 * one container, so only the open section's is shown.
 */
#include "ui/shop/MarketUI.h"

#include <stdexcept>

#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/canvas/controls/ScrollView.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
#include "ui/framework/UI.h"
#include "ui/shop/ConfirmationWindow.h"
#include "ui/shop/ItemPreviewers.h"

void ShopTab::Describe(Fields& fields) {
    fields("button", _button)("icon", _icon)("active", _activeBackground)("inactive", _inactiveBackground);
}

void ShopTab::Init() {
    _button->OnClick.Connect(this, &ShopTab::OnButtonClick);
}

void ShopTab::OnButtonClick() {
    if (_clickAction) _clickAction(this);
}

void ShopTab::SetSpriteFromPath(std::string_view path) {
    _icon->SetSprite(path);
}

void ShopTab::SetActiveState(bool isActive) {
    _activeBackground->SetActive(isActive);
    _inactiveBackground->SetActive(!isActive);
}

void BaseMarketSectionUI::Describe(Fields& fields) {
    fields("view", _view)("pagesContainer", _pagesContainer)("previousPage", _previousPage)("nextPage", _nextPage)(
        "pageNumber", _pageNumber);
}

// Has to run before SetShop, which fills pages from the template loaded here.
void BaseMarketSectionUI::Init() {
    _pageTemplate = Assets::Load<ShopPageUI>(PageTemplate);
    // The arrows do no range check of their own: SyncPaging makes them uninteractable at the first
    // and the last page.
    _previousPage->OnClick.Connect(this, [this] { ShowPage(_view->Page() - 1); });
    _nextPage->OnClick.Connect(this, [this] { ShowPage(_view->Page() + 1); });
}

void BaseMarketSectionUI::SetShop(BaseShop* shop) {
    _shop = shop;
    FillItems();
}

void BaseMarketSectionUI::FillItems() {
    for (const auto& item : _shop->Items()) AddItem(item.get());
    SyncPaging();
}

// The getter and the click action go to the page before the item does, because the page hands them
// to the new cell while adding it. A cell added earlier would have neither.
void BaseMarketSectionUI::AddItem(const ConfBaseShopItem* item) {
    ShopPageUI* page = GetOrCreatePageForNextItem();
    page->SetItemStateGetter([this](const ConfBaseShopItem& shopItem) { return _shop->GetItemShopState(shopItem); });
    page->SetItemClickAction(
        [this](const ConfBaseShopItem* clicked, const ItemClickResult& result) { OnItemClick(clicked, result); });
    page->AddItem(item);
}

// Only the last page is tried, so pages fill in shop order. With nine slots to a page, 20 items
// make pages of 9, 9 and 2.
ShopPageUI* BaseMarketSectionUI::GetOrCreatePageForNextItem() {
    if (!_pages.empty() && _pages.back()->CanAddItem()) return _pages.back();
    ShopPageUI* page = Assets::Create(_pageTemplate, _pagesContainer);
    page->Init();
    page->Object()->SetActive(true);
    _pages.emplace_back(page);
    return page;
}

void BaseMarketSectionUI::ShowPage(int page) {
    _view->GoToPage(page);
    SyncPaging();
}

// Call it whenever the page or the number of pages changes. With a single page or none, the arrows
// and the number are hidden altogether.
void BaseMarketSectionUI::SyncPaging() {
    const int count = static_cast<int>(_pages.size());
    // The inner max keeps the upper bound at 0 when there are no pages; clamp needs a bound that
    // is not below the lower one. The page counts from 0 and the label from 1, so page 1 of 3
    // reads "2/3".
    const int page = std::clamp(_view->Page(), 0, std::max(count - 1, 0));
    _previousPage->Object()->SetActive(count > 1);
    _nextPage->Object()->SetActive(count > 1);
    _pageNumber->Object()->SetActive(count > 1);
    _previousPage->SetInteractable(page > 0);
    _nextPage->SetInteractable(page < count - 1);
    _pageNumber->SetText(fmt::format("{}/{}", page + 1, count));
}

// Needs the shop, whose type picks the previewer. Nothing is chosen before the first Open, so the
// sync at the end has no item to show until then.
void BaseMarketSectionUI::SetPreviewContainer(SceneObject* container) {
    _itemPreviewer = FactorySectionItemPreview::CreateItemPreview(_shop->Type());
    _itemPreviewer->Object()->SetParent(container, Keep::LocalPlacement);
    SyncShopItemPreview();
}

void BaseMarketSectionUI::SyncShopItemPreview() {
    if (_itemPreviewer && _selectedItem) _itemPreviewer->ChangeItem(_selectedItem, NeedShadedItem(*_selectedItem));
}

bool BaseMarketSectionUI::NeedShadedItem(const ConfBaseShopItem& item) const {
    return _shop->GetItemShopState(item) == ItemShopState::NotPurchased && _shop->HaveMoney(item.price);
}

// Choosing and buying share this one handler. Tapping an item that is not chosen wears it if it is
// owned and otherwise only chooses it, with None as the answer. Tapping the chosen item again buys
// it if it is not owned: at a price of 500, a player with 300 gets NoMoney, and one with 600 goes
// on to the confirmation or straight to the purchase.
void BaseMarketSectionUI::OnItemClick(const ConfBaseShopItem* itemConf, const ItemClickResult& result) {
    const ConfBaseShopItem& item = *itemConf;
    const ItemSaveState state = _shop->GetStateForItem(item);
    EnumClickResult outcome = EnumClickResult::None;
    uint32_t selected = 0;
    // Read from the cells before ChangeSelectedItem below moves the choice; afterwards each tap
    // would look like a second one. Items are compared by protoId here, while the pages compare
    // config pointers.
    if (!TryGetSelectedItem(selected) || selected != item.itemAmount.protoId) {
        if (state.IsHas && !state.IsEquipped) {
            _shop->TryEquipItem(item);
            outcome = EnumClickResult::Equipped;
        }
    } else if (state.IsEquipped) {
        outcome = EnumClickResult::None;
    } else if (state.IsHas) {
        _shop->TryEquipItem(item);
        outcome = EnumClickResult::Equipped;
    } else if (!_shop->HaveMoney(item.price)) {
        outcome = EnumClickResult::NoMoney;
    } else if (NeedPurchaseConfirmation) {
        // The cell's answer is kept until the window reports back, so this path returns without
        // answering or changing the choice.
        _itemClickResult = result;
        OpenConfirmationWindow(itemConf);
        return;
    } else {
        PurchaseAndEquipItem(item);
        outcome = EnumClickResult::Purchased;
    }
    if (result) result(outcome);
    // Comes after equipping, so that the preview is redrawn from the item's new state.
    ChangeSelectedItem(itemConf, true);
    SyncShopItemsView();
}

void BaseMarketSectionUI::OpenConfirmationWindow(const ConfBaseShopItem* purchasingItem) {
    _confirmationWindow = UI::GetOrCreateWindow<ConfirmationWindow>();
    _confirmationWindow->SetItemForBuy(purchasingItem);
    _confirmationWindow->OnHaveResult.Connect(this, &BaseMarketSectionUI::ConfirmationWindowResult);
    _confirmationWindow->Show();
}

// Runs for a refusal as well as for a purchase; only Purchased touches the shop. The waiting cell
// gets its answer either way.
void BaseMarketSectionUI::ConfirmationWindowResult(const ConfBaseShopItem* item, EnumClickResult result) {
    // OpenConfirmationWindow connects on each opening, so the connection is dropped here to leave
    // one handler per question.
    if (_confirmationWindow) _confirmationWindow->OnHaveResult.Disconnect(this);
    _confirmationWindow = nullptr;
    if (result == EnumClickResult::Purchased) PurchaseAndEquipItem(*item);
    // The stored callback is emptied before it is called, so one tap is answered once.
    if (const ItemClickResult callback = std::exchange(_itemClickResult, nullptr)) callback(result);
    // Else the preview would go on showing a bought item as a silhouette.
    ChangeSelectedItem(item, true);
}

void BaseMarketSectionUI::PurchaseAndEquipItem(const ConfBaseShopItem& item) {
    _shop->TryBuyItem(item);
    _shop->TryEquipItem(item);
    // All cells are redrawn, not just the bought one, because the item worn until now changes its
    // look too.
    SyncShopItemsView();
}

// The choice made here counts for OnItemClick like one made by a tap. In a shop without items it
// is null, which leaves no cell selected.
void BaseMarketSectionUI::SelectEquipmentOrFirstItem() {
    const ConfBaseShopItem* equipped = GetEquipmentItem();
    if (!equipped && _shop->ItemsCount() > 0) equipped = &_shop->GetItemAt(0);
    ChangeSelectedItem(equipped, true);
}

const ConfBaseShopItem* BaseMarketSectionUI::GetEquipmentItem() const {
    for (const auto& item : _shop->Items())
        if (_shop->GetItemShopState(*item) == ItemShopState::Equipment) return item.get();
    return nullptr;
}

// The preview follows _selectedItem, while the enlarged cell follows the pages. Passing false for
// withUpdate moves the first and leaves the second as it was.
void BaseMarketSectionUI::ChangeSelectedItem(const ConfBaseShopItem* itemConf, bool withUpdate) {
    _selectedItem = itemConf;
    SyncShopItemPreview();
    if (withUpdate) SyncSelectedItemConfInUI();
}

// Pages without the item are reset as well, or the cell chosen before would stay enlarged on
// another page.
void BaseMarketSectionUI::SyncSelectedItemConfInUI() {
    for (const Ref<ShopPageUI>& page : _pages) {
        if (page->HaveItemWithConf(_selectedItem)) {
            page->SetSelectedItem(_selectedItem);
        } else {
            page->ResetSelectedItem();
        }
    }
}

// The answer comes from the cells' own flags rather than _selectedItem. When none is selected,
// itemId is set to 0 and the result is false.
bool BaseMarketSectionUI::TryGetSelectedItem(uint32_t& itemId) const {
    for (const Ref<ShopPageUI>& page : _pages)
        if (page->TryGetSelectedItemId(itemId)) return true;
    itemId = 0;
    return false;
}

void BaseMarketSectionUI::SyncShopItemsView() {
    for (ShopItemUI* cell : Items()) cell->SyncView();
}

std::vector<ShopItemUI*> BaseMarketSectionUI::Items() const {
    std::vector<ShopItemUI*> cells;
    for (const Ref<ShopPageUI>& page : _pages)
        for (const Ref<ShopItemUI>& cell : page->Items()) cells.push_back(cell);
    return cells;
}

// Each opening goes back to the worn item, or to the first one, whatever was tapped before the
// section was hidden. The page is looked up after that choice, and the arrows are synced after the
// page has moved.
void BaseMarketSectionUI::Open() {
    Object()->SetActive(true);
    SelectEquipmentOrFirstItem();
    // Opened on the page of the item chosen.
    for (size_t i = 0; i < _pages.size(); ++i)
        if (_pages[i]->HaveItemWithConf(_selectedItem)) _view->GoToPage(static_cast<int>(i), true);
    SyncPaging();
    if (_itemPreviewer) _itemPreviewer->Show(true);
}

void BaseMarketSectionUI::Hide() {
    Object()->SetActive(false);
    if (_itemPreviewer) _itemPreviewer->Hide(true);
}

// Hide keeps the previewer for the next Open; this destroys it, so it belongs to the closing of
// the window.
void BaseMarketSectionUI::Close() {
    if (_itemPreviewer) _itemPreviewer->Object()->Destroy();
    _itemPreviewer = nullptr;
}

// Init goes before SetShop because filling the pages needs the loaded template.
BaseMarketSectionUI* MarketSectionFactory::CreateSection(BaseShop* shop, SceneObject* parent) {
    if (!shop) throw std::invalid_argument("Doesn't have shop for config ");
    SceneObject* copy = Assets::Create(BaseMarketSectionUI::SectionPrefab, parent);
    auto* section = copy->GetOrAddComponent<BaseMarketSectionUI>();
    section->Init();
    section->SetShop(shop);
    return section;
}

MarketUI* MarketUI::Open() {
    auto* window = UI::GetOrCreateWindow<MarketUI>();
    window->SetMarket(std::make_unique<Market>(MarketConfig));
    window->Show();
    return window;
}

void MarketUI::Describe(Fields& fields) {
    fields("shopParent", _shopParent)("tabsParent", _tabsParent)("previewSlot", _previewSlot)(
        "closeButton", _closeButton)("coins", _coins);
}

// The first child of the tabs' parent serves as the template: it is switched off here, and
// CreateTabUI switches on each copy. It must be there, as front() on an empty list is undefined.
void MarketUI::OnInit() {
    _tabUITemplate = _tabsParent->Children().front()->GetComponent<ShopTab>();
    _tabUITemplate->Object()->SetActive(false);
    _previewContainer = Assets::Create(PreviewContainerPath, _previewSlot);
    OnClose.Connect(this, &MarketUI::AfterCloseAction);
    _closeButton->OnClick.Connect(this, &MarketUI::Close);
}

void MarketUI::Update() {
    const uint64_t coins = Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN);
    // The label is written only when the amount changes. _coinsShown starts at UINT64_MAX, so the
    // first pass writes even an amount of 0.
    if (!_coins || coins == _coinsShown) return;
    _coinsShown = coins;
    _coins->SetText(FloatExtension::Format(static_cast<float>(coins)));
}

// The order matters. Sections read the stored market while they are built, previewers must exist
// before hiding so that they are hidden too, and opening the first section comes last.
void MarketUI::SetMarket(std::unique_ptr<Market> market) {
    _market = std::move(market);
    Clear();
    CreateSections();
    SetPreviewContainerForSections();
    HideAllSections();
    SetActiveSection(0);
}

void MarketUI::Clear() {
    _tabs.clear();
    _sections.clear();
}

void MarketUI::CreateSections() {
    for (const Market::MarketSection& section : _market->Sections()) CreateSection(section);
}

// Adds one tab and one section together, which keeps their indexes equal; HideSection and
// OpenSection use one index for both lists.
void MarketUI::CreateSection(const Market::MarketSection& section) {
    CreateTabUI(section.PreviewPath());
    CreateShopUI(section.Shop());
}

ShopTab* MarketUI::CreateTabUI(const std::string& previewPath) {
    auto* tab = Assets::Create(_tabUITemplate, _tabsParent);
    tab->Init();
    tab->SetClickAction([this](ShopTab* clicked) { OpenSection(clicked); });
    tab->Object()->SetActive(true);
    tab->SetSpriteFromPath(previewPath);
    _tabs.emplace_back(tab);
    return tab;
}

BaseMarketSectionUI* MarketUI::CreateShopUI(BaseShop& shop) {
    BaseMarketSectionUI* section = MarketSectionFactory::CreateSection(&shop, _shopParent);
    section->NeedPurchaseConfirmation = _market->ConfirmationForPurchase();
    section->Object()->SetActive(true);
    _sections.emplace_back(section);
    return section;
}

void MarketUI::SetPreviewContainerForSections() {
    for (const Ref<BaseMarketSectionUI>& section : _sections) section->SetPreviewContainer(_previewContainer);
}

void MarketUI::HideAllSections() {
    for (int i = 0; i < SectionsCount(); ++i) HideSection(i);
}

// An index out of range, or that of the section already open, is ignored, so tapping the active
// tab does not reset its choice. The value -1 means that none has been opened yet and there is
// nothing to hide.
void MarketUI::SetActiveSection(int index) {
    if (index == _activeSection || index < 0 || index >= SectionsCount()) return;
    if (_activeSection != -1) HideSection(_activeSection);
    OpenSection(index);
    _activeSection = index;
}

void MarketUI::HideSection(int index) {
    _tabs[static_cast<size_t>(index)]->SetActiveState(false);
    _sections[static_cast<size_t>(index)]->Hide();
}

void MarketUI::OpenSection(int index) {
    _tabs[static_cast<size_t>(index)]->SetActiveState(true);
    _sections[static_cast<size_t>(index)]->Open();
}

// Turns the tapped tab into its index and goes through SetActiveSection, so the section open
// before is hidden. A tab that is not in the list does nothing.
void MarketUI::OpenSection(ShopTab* tab) {
    const auto found = std::ranges::find(_tabs, tab, [](const Ref<ShopTab>& each) { return each.Get(); });
    if (found != _tabs.end()) SetActiveSection(static_cast<int>(found - _tabs.begin()));
}

// Sections destroy their previewers first, while the container that holds them still exists.
void MarketUI::AfterCloseAction(Window* /*window*/) {
    OnClose.Disconnect(this);
    for (const Ref<BaseMarketSectionUI>& section : _sections)
        if (section) section->Close();
    if (_previewContainer) _previewContainer->Destroy();
}
