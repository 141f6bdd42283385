// The bonuses' levels, cards and last uses. After loading, the air strike is always among them, and every time of last
// use is either empty or one that parses.
#pragma once

#include "core/save/IPersistent.h"
#include "foundation/records/data/DataArmy.h"

class BonusesSaveData : public IPersistent {
public:
    const std::vector<DataBonus>& GetBonuses() const { return _data.bonuses; }
    void SetState(std::vector<DataBonus> data) { _data.bonuses = std::move(data); }

    // True while the first use is still to come.
    bool AirStrikeFirstTimeUsed() const { return _data.airStrikeFirstUse; }
    void RememberAirStrikeUse() { _data.airStrikeFirstUse = false; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    DataBonuses _data;
};
