// The boss's level and the share of its health that is left.
#pragma once

#include "core/save/IPersistent.h"

struct MainFarmPointData {
    int Level = 0;
    float RemainingPointsPercent = 1;  // 0 to 1
};

class MainTargetSaveData : public IPersistent {
public:
    const MainFarmPointData& Data() const { return _data; }
    void SetData(MainFarmPointData data) { _data = data; }
    bool IsFirstEntry() const { return _isFirstEntry; }
    void SetIsFirstEntry(bool value) { _isFirstEntry = value; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    MainFarmPointData _data;
    bool _isFirstEntry = false;
};
