// The army as it was last written down. The player's roster is built from these and writes them before each save.
#pragma once

#include "core/save/IPersistent.h"
#include "foundation/records/data/DataArmy.h"

// The unit groups, one for each kind that the player owns. A new player has the tap weapon alone.
class ClickersSaveData : public IPersistent {
public:
    const std::vector<DataClicker>& GetClickers() const { return _clickersData; }
    void SetState(std::vector<DataClicker> data) { _clickersData = std::move(data); }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    std::vector<DataClicker> _clickersData;
};

// The tier of every squad and tank.
class UnitsSaveData : public IPersistent {
public:
    std::vector<DataUnit> GetUnitsForClicker(EnumClickerType type) const;
    void AddUnitForClicker(EnumClickerType type, const DataUnit& data) { UnitsOf(type).push_back(data); }
    void SetUnitsDataForClicker(EnumClickerType type, std::vector<DataUnit> data) { UnitsOf(type) = std::move(data); }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    struct Kind {
        EnumClickerType Type;
        std::vector<DataUnit> Units;
    };

    std::vector<DataUnit>& UnitsOf(EnumClickerType type);

    std::vector<Kind> _unitsData;  // in the order in which the kinds first came
};

// The skills that belong to no unit group.
class PlayerSkillsData : public IPersistent {
public:
    const std::vector<DataSkill>& SkillsData() const { return _skills; }
    void SetState(std::vector<DataSkill> data) { _skills = std::move(data); }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    std::vector<DataSkill> _skills;
};
