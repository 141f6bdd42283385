/*
 * Copies the city's three records to and from the save as they are, without checking them; only
 * the unlocked buildings have logic of their own.
 */
#include "core/state/CityData.h"

#include <algorithm>

#include "foundation/records/data/DataGame.h"

bool CityData::IsUnlocked(EnumCityBuilding type) const {
    return std::ranges::count(_unlocked, type) > 0;
}

void CityData::Unlock(EnumCityBuilding type) {
    // Unlocking a building again changes nothing, so this adds no duplicates to the list.
    if (!IsUnlocked(type)) _unlocked.push_back(type);
}

void CityData::Load(const DataGame& data) {
    _unlocked = data.city.unlocked;
}

void CityData::Save(DataGame& data) const {
    data.city.unlocked = _unlocked;
}

void BankData::Load(const DataGame& data) {
    _data = data.bank;
}

void BankData::Save(DataGame& data) const {
    data.bank = _data;
}

void LocationsData::Load(const DataGame& data) {
    _data = data.locations;
}

void LocationsData::Save(DataGame& data) const {
    data.locations = _data;
}
