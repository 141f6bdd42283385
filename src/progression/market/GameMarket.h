// The unit upgrade market, and the info lines in which every upgrade in the game shows what it would change.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/Ref.h"

enum class EnumClickerType : int32_t;
class GameMarketWindow;
class Player;

enum class GameMarketClickType { UPGRADE, SKILL };

enum class GameMarketInfoNumberFormat { FLOAT, BIG_NUMBER, PERCENT, INT };

class GameMarket : public Tracked {
public:
    // What the id of an UPGRADE buys. That of a SKILL is the skill's own.
    static constexpr uint32_t LEVEL_ID = 0;
    static constexpr uint32_t SPELLBOOK_ID = 1;

    GameMarket();

    void Show() const;
    void Hide() const;
    void UpdateView() const;

    // With too few coins nothing happens. A purchase `byReward` has been paid for with a video.
    void Buy(EnumClickerType type, GameMarketClickType clickType, uint32_t id, bool byReward);
    // False while the kind has no room for another level, whatever the player can pay.
    bool CanBuy(EnumClickerType type) const;
    // Both 0 for a kind that is not owned.
    uint32_t LevelOf(EnumClickerType type) const;
    uint32_t SpellbookLevelOf(EnumClickerType type) const;

    using ValueAtLevel = std::function<float(uint32_t)>;

    // "Title: 5 -> 6" with the next level's value in green, ending in a line break.
    static std::string GetInfoPattern(std::string title, uint32_t level, const ValueAtLevel& calculateFunc,
                                      GameMarketInfoNumberFormat format);
    // The same, with the title given as a term.
    static std::string InfoLine(std::string_view term, uint32_t level, const ValueAtLevel& calculateFunc,
                                GameMarketInfoNumberFormat format);
    static std::string FormatNumber(float number, GameMarketInfoNumberFormat format);

private:
    void BuyLevel(EnumClickerType type, bool byReward);
    void BuySpellbook(EnumClickerType type, bool byReward);
    void BuySkill(EnumClickerType type, uint32_t id, bool byReward);
    void OnViewSkillsReset(EnumClickerType type);

    Ref<GameMarketWindow> _view;
    Player& _player;
};
