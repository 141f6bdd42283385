// The levels of the buffs that the player has bought.
#pragma once

#include "core/save/IPersistent.h"
#include "foundation/records/data/DataArmy.h"

class Buffs : public IPersistent {
public:
    int GetLevel(EnumBuffType buffType) const;
    // One level more, up to the buff's last.
    void UpgradeLevel(EnumBuffType type);

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    std::vector<DataBuff> _buffs;
};
