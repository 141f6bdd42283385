// Research of the player's own skills: one at a time, on the trusted clock, so it goes on while the game is closed.
#pragma once

#include "core/save/IPersistent.h"
#include "core/time/DateTime.h"
#include "engine/scene/Event.h"
#include "foundation/records/conf/ConfCity.h"

class Configs;
struct ConfConsumable;
struct ConfSkill;

// One level of one research, or nothing.
class ResearchItem {
public:
    ResearchItem() = default;
    ResearchItem(const ConfResearchItem* config, int level) : _config(config), _level(level) {}
    static ResearchItem Null() { return {}; }

    bool IsNull() const { return !_config; }
    const ConfResearchItem& Config() const { return *_config; }
    int Level() const { return _level; }
    ResearchItem WithLevel(int level) const { return {_config, level}; }

    // Of reaching this level.
    TimeSpan GetResearchPeriod() const;
    ConfPrice GetResearchPrice() const;

    bool operator==(const ResearchItem&) const = default;

private:
    const ConfResearchItem* _config = nullptr;
    int _level = -1;
};

namespace LabExtensions {
// Past the table, the last period holds and the price follows a curve.
TimeSpan GetResearchPeriod(const ConfResearchItem& research, int level);
ConfPrice GetResearchPrice(const ConfResearchItem& research, int level);
const ConfSkill& GetSkillConf(const ConfResearchItem& research);
}  // namespace LabExtensions

namespace ConfigExtensions {
const ConfConsumable& GetConsumable(const ConfPrice& price);
}

class Lab : public IPersistent {
public:
    Event<const ResearchItem&> OnResearchEnded;

    Lab(const Configs& configs, std::string_view strid);
    explicit Lab(const ConfLab& config);

    const ConfLab& Config() const { return _config; }
    // Each with the level reached so far.
    const std::vector<ResearchItem>& ResearchItems() const { return _researchItems; }
    int FindUpgradeIndex(EnumSkillType type) const;
    ResearchItem FindNextUpgrade(EnumSkillType type) const;
    const ConfResearchItem* FindResearchConfigOfType(EnumSkillType type) const;

    bool HasResearch() const { return !_researchedItem.IsNull(); }
    const ResearchItem& ResearchedItem() const { return _researchedItem; }
    DateTime ResearchStartTime() const { return _researchStartTime; }
    DateTime GetResearchEndTime() const;

    // These take no price, and replace a research that is running.
    void StartResearch(EnumSkillType type);
    void StartResearch(ResearchItem researchedItem);
    void EndResearch();
    void ReplaceResearchItem(ResearchItem item);
    void Update();

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    const ConfLab& _config;
    std::vector<ResearchItem> _researchItems;
    ResearchItem _researchedItem;
    DateTime _researchStartTime;
};
