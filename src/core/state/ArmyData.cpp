/*
 * Moves the army between the save and three records, each of which replaces its old content on
 * loading. Unit groups are checked and mended on the way in, units are sorted into one list for
 * each owning kind, and skills are copied unchanged.
 */
#include "core/state/ArmyData.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/save/SavedValue.h"
#include "foundation/records/data/DataGame.h"

void ClickersSaveData::Load(const DataGame& data) {
    // Searches the list being built, so it also sees groups accepted earlier in the same load.
    const auto has = [this](EnumClickerType type) {
        return std::ranges::count(_clickersData, type, &DataClicker::type) > 0;
    };
    _clickersData.clear();
    for (const DataClicker& group : data.clickers.clickers) {
        // A value without an enumerator has an empty name. Of repeated groups the first is kept
        // and the later ones are dropped.
        if (!EnumName(group.type).empty() && !has(group.type)) {
            _clickersData.push_back(group);
        } else {
            SavedValue::ReportDamage(fmt::format("unknown or repeated unit kind {}", int(group.type)));
        }
    }
    // The tap weapon cannot be bought, so a save that lost it gets it back.
    if (!has(EnumClickerType::TAP)) {
        DataClicker& tap = _clickersData.emplace_back();
        tap.type = EnumClickerType::TAP;
        tap.level = 1;
    }
}

void ClickersSaveData::Save(DataGame& data) const {
    data.clickers.clickers = _clickersData;
}

// Returns a copy, empty for a kind without units, and adds no entry for it.
std::vector<DataUnit> UnitsSaveData::GetUnitsForClicker(EnumClickerType type) const {
    const auto found = std::ranges::find(_unitsData, type, &Kind::Type);
    return found == _unitsData.end() ? std::vector<DataUnit>() : found->Units;
}

void UnitsSaveData::Load(const DataGame& data) {
    _unitsData.clear();
    for (const DataUnit& unit : data.units.units) AddUnitForClicker(unit.ownerType, unit);
}

void UnitsSaveData::Save(DataGame& data) const {
    std::vector<DataUnit>& all = data.units.units;
    all.clear();
    // Units are written kind by kind, so owners loaded as A, B, A are saved as A, A, B. The order
    // within a kind is kept.
    for (const Kind& kind : _unitsData) all.insert(all.end(), kind.Units.begin(), kind.Units.end());
}

// Adds an empty entry for a new kind. That can reallocate _unitsData, so use the returned
// reference before asking for another kind.
std::vector<DataUnit>& UnitsSaveData::UnitsOf(EnumClickerType type) {
    const auto found = std::ranges::find(_unitsData, type, &Kind::Type);
    return found == _unitsData.end() ? _unitsData.emplace_back(Kind{type, {}}).Units : found->Units;
}

void PlayerSkillsData::Load(const DataGame& data) {
    _skills = data.playerSkills.skills;
}

void PlayerSkillsData::Save(DataGame& data) const {
    data.playerSkills.skills = _skills;
}
