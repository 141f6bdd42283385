/*
 * Builds the rows of one table, refreshes them and stacks them by hand. Init picks the rows by
 * click type, adds them from the top down and places them. UpdateView then shows, hides or removes
 * rows and has them placed again a frame later if something changed. Purchases leave the rows
 * without a unit kind, and the table adds its own on the way out. The config is held by pointer,
 * so it has to outlive the table.
 */
#include "ui/market/GameMarketTable.h"

#include "core/G.h"
#include "core/Player.h"
#include "engine/canvas/RectTransform.h"
#include "foundation/config/Configs.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfUnits.h"
#include "ui/market/rows/MergeInfoFields.h"
#include "ui/market/rows/PurchaseFields.h"
#include "ui/market/rows/SkillsHeaders.h"

namespace {
// Loads the prefab by name, so "SkillField" becomes "UI/UpgradeMarket/SkillField". Init has
// already run when the element is returned, and callers can go straight on to InitView.
template <class Element>
Element* CreateElement(std::string_view name, GameMarket* market, SceneObject* container) {
    auto* element = Assets::Create<Element>(fmt::format("UI/UpgradeMarket/{}", name), container);
    element->Init(market);
    return element;
}

std::vector<GameMarketField*> CreateUpgradeFields(GameMarket* market, SceneObject* container, const ConfFarm& config) {
    auto* level = CreateElement<GameMarketUpgradeField>("UpgradeField", market, container);
    level->InitView(config);
    // The level row comes first for every kind. Three kinds add a second row with details of their
    // own, and the rest have the level row alone.
    switch (config.type) {
        case EnumClickerType::SIMPLE:
            return {level, CreateElement<GameMarketMergeInfoField>("MergeInfoField", market, container)};
        case EnumClickerType::PANZER:
            return {level, CreateElement<GameMarketTankMergeInfoField>("TankMergeInfoField", market, container)};
        case EnumClickerType::HELICOPTER: {
            auto* spellbook = CreateElement<GameMarketSpellbookField>("SpellbookField", market, container);
            spellbook->InitView(config);
            return {level, spellbook};
        }
        default: return {level};
    }
}

std::vector<GameMarketField*> CreateSkillFields(GameMarket* market, SceneObject* container, const ConfFarm& config) {
    std::vector<GameMarketField*> rows;
    // Rows follow the order of the ids in the config, and an empty list gives no rows.
    for (const uint32_t id : config.skills) {
        const auto& skill = G::GetConfigs().Get<ConfSkill>(id);
        auto* row = CreateElement<GameMarketSkillField>("SkillField", market, container);
        row->Object()->SetName(std::string(EnumName(skill.skillType)));
        row->InitView(config, skill);
        rows.push_back(row);
    }
    return rows;
}
}  // namespace

std::vector<GameMarketField*> GameMarketFieldsFactory::CreateFields(GameMarket* market, SceneObject* container,
                                                                    const ConfFarm& clickerConfig,
                                                                    GameMarketClickType type) {
    // Both builders share a signature, so the condition picks the function and the call follows.
    // Whatever is not SKILL gets the upgrade rows.
    return (type == GameMarketClickType::SKILL ? CreateSkillFields : CreateUpgradeFields)(market, container,
                                                                                          clickerConfig);
}

void GameMarketFieldsFactory::AutomaticLayoutAlign(SceneObject* container, float offset) {
    if (container->Children().empty()) return;
    float bottom = offset;
    for (const SceneObject* child : container->Children()) {
        if (!child->IsActiveSelf()) return;
        auto* element = child->GetComponent<GameMarketTableElement>();
        // Positions run downwards, hence the minus. With an offset of 35 and rows 100 and 200
        // high, the rows sit at -35 and -170, and the container ends up 35 + 100 + 35 + 200 + 35 =
        // 405 high.
        element->SetYPosition(-bottom);
        bottom += element->GetHeight() + offset;
    }
    RectTransform::Of(container)->SetHeight(bottom);
}

void GameMarketTable::Init(GameMarket* market, const ConfFarm& clickerConfig, GameMarketClickType type) {
    _clickerConfig = &clickerConfig;
    if (type == GameMarketClickType::SKILL) {
        // The robots have one table: they are bought at its top.
        if (clickerConfig.type == EnumClickerType::ROBOT && !OwnsRobots())
            AddFields(market, GameMarketClickType::UPGRADE);
        // The order of the calls is the order on screen: the robots' purchase row if there is one,
        // then this header, then the skills.
        CreateSkillsHeader(market);
    }
    AddFields(market, type);
    GameMarketFieldsFactory::AutomaticLayoutAlign(_container, UI_FIELD_OFFSET);
}

void GameMarketTable::AddFields(GameMarket* market, GameMarketClickType type) {
    for (GameMarketField* row : GameMarketFieldsFactory::CreateFields(market, _container, *_clickerConfig, type)) {
        // Visibility is settled here because the placing in Init, which stops at a hidden row,
        // comes right after.
        row->SetShown(row->IsNeedShow(*_clickerConfig));
        row->OnBuyUpgrade.Connect(this, [this](GameMarketClickType click, uint32_t id, bool byReward) {
            OnBuyUpgrade(_clickerConfig->type, click, id, byReward);
        });
        _fields.emplace_back(row);
    }
}

void GameMarketTable::CreateSkillsHeader(GameMarket* market) {
    if (_clickerConfig->type == EnumClickerType::ROBOT) {
        _skillsHeader = CreateElement<GameMarketRobotSkillsHeader>("RobotSkillsHeader", market, _container);
    } else {
        auto* header = CreateElement<GameMarketDefaultSkillsHeader>("SkillsHeader", market, _container);
        // Only the default header offers a reset, so it is connected through its own type before
        // being stored as the common base.
        header->OnResetClick.Connect(this, [this](EnumClickerType kind) { OnSkillReset(kind); });
        _skillsHeader = header;
    }
    _skillsHeader->InitView(*_clickerConfig);
}

bool GameMarketTable::OwnsRobots() const {
    // False in the table of every other kind, even when the player owns robots.
    return _clickerConfig->type == EnumClickerType::ROBOT && G::GetPlayer().HasFarmer(EnumClickerType::ROBOT);
}

void GameMarketTable::UpdateView() {
    if (!IsShowed()) return;
    bool changed = false;
    // The loop walks a copy, because RemoveField erases from _fields and would break an iteration
    // over the list itself.
    for (GameMarketField* row : std::vector(_fields)) {
        changed |= row->SetShown(row->IsNeedShow(*_clickerConfig));
        // Once the robots are owned their purchase row has done its work. The cast finds that row
        // among the skill rows, and tables of other kinds keep theirs because OwnsRobots is false
        // there.
        if (OwnsRobots() && dynamic_cast<GameMarketUpgradeField*>(row)) {
            RemoveField(row);
            changed = true;
        } else {
            row->UpdateView(*_clickerConfig);
        }
    }
    // Tables of upgrades have no header, so this is null for them.
    if (_skillsHeader) _skillsHeader->UpdateView(*_clickerConfig);
    // Not the table's own routine: closing the section must not leave the rows unplaced.
    if (changed) ::StartRoutine(this, AlignNextFrame());
}

Routine GameMarketTable::AlignNextFrame() {
    // Rows are measured and placed a frame after the change, not in the middle of the refresh that
    // hid or removed them.
    co_await NextFrame();
    GameMarketFieldsFactory::AutomaticLayoutAlign(_container, UI_FIELD_OFFSET);
}

bool GameMarketTable::IsBuyAvailable() {
    // All rows are refreshed before the question is put, because any_of stops at the first yes and
    // would leave the rest with old information. There is no check for being shown, so this also
    // works for a closed panel.
    for (GameMarketField* row : _fields) row->UpdateBuyAvailableInfo(*_clickerConfig);
    return std::ranges::any_of(_fields, [](const GameMarketField* row) { return row->IsBuyAvailable(); });
}

void GameMarketTable::RemoveField(GameMarketField* row) {
    // A row that is not in this table's list is left alone instead of being destroyed.
    if (std::erase(_fields, row) > 0) row->Object()->Destroy();
}
