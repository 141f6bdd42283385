// What the save holds of the city: its buildings, its bank, and whether the player has been there.
#pragma once

#include "core/save/IPersistent.h"
#include "foundation/records/data/DataFeatures.h"

// The unlocked buildings, in the order in which they were unlocked.
class CityData : public IPersistent {
public:
    bool IsAnyUnlock() const { return !_unlocked.empty(); }
    bool IsUnlocked(EnumCityBuilding type) const;
    void Unlock(EnumCityBuilding type);

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    std::vector<EnumCityBuilding> _unlocked;
};

// Hands its data out read-only. To change one field, copy Data(), edit the copy and pass it to
// SetData().
class BankData : public IPersistent {
public:
    const DataBank& Data() const { return _data; }
    void SetData(const DataBank& data) { _data = data; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    DataBank _data;
};

class LocationsData : public IPersistent {
public:
    // Gives direct write access: a change made through this reference is in the next Save without
    // a setter call.
    DataLocations& Data() { return _data; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    DataLocations _data;
};
