// The panel of one kind of unit: a tab and a table for its levels, and another pair for its skills.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"
#include "progression/market/GameMarket.h"

class Button;
class GameMarketTable;
class Label;
class UpgradeAvailability;
struct ConfFarm;

class GameMarketTab : public Component, public PointerHandler {
public:
    Event<> OnClicked;

    void SetName(std::string termName);
    void SetActive(bool isChosen);
    void SetUpgradeAvailability(bool isAvailable);

private:
    void Describe(Fields& fields) override;
    void OnPointerDown(const PointerEvent&) override { OnClicked(); }

    Ref<Label> _header;
    Ref<UpgradeAvailability> _upgradeAvailability;
    Color _activeColor, _defaultColor;
};

class GameMarketContent : public Component {
public:
    Event<EnumClickerType, GameMarketClickType, uint32_t, bool> OnBuyClicked;
    Event<EnumClickerType> OnSkillsReset;
    Event<EnumClickerType> OnCloseClick;

    void Init(GameMarket* market, const ConfFarm& config);
    void Show();
    void Hide() { Object()->SetActive(false); }
    bool IsShowed() const { return Object()->IsActiveInHierarchy(); }
    void ShowTable(const GameMarketTable* table);

    void UpdateView();
    // As of the last UpdateView, which works it out while the panel is hidden too.
    bool IsBuyAvailable() const { return _isBuyAvailable; }

private:
    struct Page {
        Ref<GameMarketTab> tab;
        Ref<GameMarketTable> table;
    };

    void Describe(Fields& fields) override;
    void CreateTab(GameMarket* market, const std::string& term, const ConfFarm& config, GameMarketClickType tableType);
    bool CheckForBuyAvailable();

    Ref<SceneObject> _tabsContainer, _tablesContainer;
    Template<GameMarketTab> _tabPrefab;
    Template<GameMarketTable> _tablePrefab;
    Ref<Button> _closeButton;

    std::vector<Page> _content;
    bool _isBuyAvailable = false;
};
