// One scrolling table of a market section, and the factory that builds its rows.
#pragma once

#include "ui/market/rows/GameMarketField.h"

class GameMarketSkillsHeader;

namespace GameMarketFieldsFactory {
std::vector<GameMarketField*> CreateFields(GameMarket* market, SceneObject* container, const ConfFarm& clickerConfig,
                                           GameMarketClickType type);
// Stacks the container's rows from its top, `offset` apart, and fits it to them. It stops at a hidden row.
void AutomaticLayoutAlign(SceneObject* container, float offset);
}  // namespace GameMarketFieldsFactory

class GameMarketTable : public Component {
public:
    static constexpr float UI_FIELD_OFFSET = 35;

    Event<EnumClickerType, GameMarketClickType, uint32_t, bool> OnBuyUpgrade;
    Event<EnumClickerType> OnSkillReset;

    void Init(GameMarket* market, const ConfFarm& clickerConfig, GameMarketClickType type);
    bool IsShowed() const { return Object()->IsActiveInHierarchy(); }
    void UpdateView();
    // Hidden rows count too.
    bool IsBuyAvailable();
    void RemoveField(GameMarketField* row);

private:
    void Describe(Fields& fields) override { fields("container", _container); }
    void AddFields(GameMarket* market, GameMarketClickType type);
    void CreateSkillsHeader(GameMarket* market);
    bool OwnsRobots() const;
    Routine AlignNextFrame();

    Ref<SceneObject> _container;
    const ConfFarm* _clickerConfig = nullptr;
    std::vector<Ref<GameMarketField>> _fields;
    Ref<GameMarketSkillsHeader> _skillsHeader;
};
