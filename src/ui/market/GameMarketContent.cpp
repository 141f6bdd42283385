/*
 * Fills one unit kind's panel with pages, each a tab and its table, and keeps one page in view. A
 * press on a tab goes to ShowTable, while purchases and skill resets rise from the tables through
 * the panel's own events. UpdateView asks the tables what can be bought, marks the tabs and stores
 * the combined answer for IsBuyAvailable. Init appends pages without clearing earlier ones, so it
 * is meant to run once for a panel.
 */
#include "ui/market/GameMarketContent.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/market/GameMarketTable.h"
#include "ui/widgets/upgrade/UpgradeAvailability.h"

void GameMarketTab::Describe(Fields& fields) {
    fields("header", _header)("availability", _upgradeAvailability)("activeColor", _activeColor)("defaultColor",
                                                                                                 _defaultColor);
}

void GameMarketTab::SetName(std::string termName) {
    _header->SetTerm(std::move(termName));
}

void GameMarketTab::SetActive(bool isChosen) {
    GetComponent<Image>()->SetColor(isChosen ? _activeColor : _defaultColor);
}

void GameMarketTab::SetUpgradeAvailability(bool isAvailable) {
    _upgradeAvailability->SetAvailable(isAvailable);
}

void GameMarketContent::Describe(Fields& fields) {
    fields("tabs", _tabsContainer)("tables", _tablesContainer)("tab", _tabPrefab)("table", _tablePrefab)("closeButton",
                                                                                                         _closeButton);
}

void GameMarketContent::Init(GameMarket* market, const ConfFarm& config) {
    // The robots' skills are their upgrades.
    const bool isRobot = config.type == EnumClickerType::ROBOT;
    // A kind with skills gets two pages and one without gets only the upgrades. A robot with
    // skills gets a single page, titled as upgrades but built as a SKILL table.
    if (!isRobot) CreateTab(market, "GameMarket_TabUpgrades", config, GameMarketClickType::UPGRADE);
    if (!config.skills.empty())
        CreateTab(market, isRobot ? "GameMarket_TabUpgrades" : "GameMarket_TabSkills", config,
                  GameMarketClickType::SKILL);
    // A robot without skills has no page at all, and front() must not be called on an empty
    // vector.
    if (!_content.empty()) ShowTable(_content.front().table);
    _closeButton->OnClick.Connect(this, [this, kind = config.type] { OnCloseClick(kind); });
}

void GameMarketContent::CreateTab(GameMarket* market, const std::string& term, const ConfFarm& config,
                                  GameMarketClickType tableType) {
    // The page is copied out of the vector, so both names stay valid when a second page makes the
    // vector grow.
    const auto [tab, table] = _content.emplace_back(
        Page{Assets::Create(_tabPrefab, _tabsContainer), Assets::Create(_tablePrefab, _tablesContainer)});
    const char* name = tableType == GameMarketClickType::SKILL ? "Skills" : "Upgrades";
    tab->Object()->SetName(name);
    table->Object()->SetName(name);
    tab->SetName(term);
    tab->OnClicked.Connect(this, [this, chosen = table] { ShowTable(chosen); });
    table->Init(market, config, tableType);
    // The table has already put the unit kind in front, so the arguments pass on unchanged.
    table->OnBuyUpgrade.Connect(this, [this](auto... purchase) { OnBuyClicked(purchase...); });
    table->OnSkillReset.Connect(this, [this](EnumClickerType kind) { OnSkillsReset(kind); });
}

void GameMarketContent::ShowTable(const GameMarketTable* table) {
    // Pages are matched by the table's address, so a pointer that belongs to no page hides them
    // all.
    for (const Page& page : _content) {
        page.tab->SetActive(page.table == table);
        // This must precede UpdateView, because a table that is not active in the hierarchy skips
        // its refresh.
        page.table->Object()->SetActive(page.table == table);
        page.table->UpdateView();
    }
}

void GameMarketContent::Show() {
    Object()->SetActive(true);
    for (const Page& page : _content) page.table->UpdateView();
}

void GameMarketContent::UpdateView() {
    _isBuyAvailable = CheckForBuyAvailable();
    for (const Page& page : _content) page.table->UpdateView();
}

bool GameMarketContent::CheckForBuyAvailable() {
    bool any = false;
    for (const Page& page : _content) {
        const bool isAvailable = page.table->IsBuyAvailable();
        page.tab->SetUpgradeAvailability(isAvailable);
        // Every page is asked even after one has said yes, since each tab needs its own mark.
        // Stopping early would leave the later tabs with old ones.
        any |= isAvailable;
    }
    return any;
}
