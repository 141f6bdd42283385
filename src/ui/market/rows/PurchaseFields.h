// The rows that sell something: a kind's next level, its spell book's, or one of its skills'.
#pragma once

#include "ui/market/rows/GameMarketField.h"

struct ConfSkill;
struct GameSkillData;

class GameMarketUpgradeField : public GameMarketField {
public:
    void InitView(const ConfFarm& config);
    void UpdateView(const ConfFarm& config) override;
    void UpdateBuyAvailableInfo(const ConfFarm& config) override;
};

class GameMarketSpellbookField : public GameMarketField {
public:
    void InitView(const ConfFarm& config);
    bool IsNeedShow(const ConfFarm& config) const override;
    void UpdateView(const ConfFarm& config) override;
    void UpdateBuyAvailableInfo(const ConfFarm& config) override;
};

class GameMarketSkillField : public GameMarketField {
public:
    void InitView(const ConfFarm& farmConf, const ConfSkill& skillConf);
    void UpdateView(const ConfFarm& farmConf) override;
    void UpdateBuyAvailableInfo(const ConfFarm& farmConf) override;

private:
    struct Offer {
        // Null while the kind is not owned.
        const GameSkillData* skill = nullptr;
        uint32_t level = 0;
        uint64_t price = 0;
        bool hasRank = false;
        bool isAffordable = false;
    };
    Offer CurrentOffer(EnumClickerType kind) const;

    const ConfSkill* _skillConf = nullptr;
};
