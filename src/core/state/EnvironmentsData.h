// Where the battle is: the location and its boss, the order of this round of locations and that of the next.
// After loading, every location and boss in it has a config, and the boss's template is one of that boss's own.
#pragma once

#include "core/save/IPersistent.h"
#include "foundation/records/data/DataFeatures.h"
#include "services/remote/IRemoteListener.h"

class Configs;
struct ConfEnvironment;
struct ConfEnvironments;
struct ConfMainFarmPoint;
struct ConfMainFarmPoints;

class EnvironmentsData : public IPersistent, public IRemoteListener {
public:
    explicit EnvironmentsData(const Configs& configs);

    EnumEnvironment CurrentEnvironment() const { return _data.current; }
    const std::vector<EnumEnvironment>& Sequence() const { return _data.sequence; }
    // The location's place in the sequence, or -1.
    int LocationID(EnumEnvironment location) const;
    EnumBoss CurrentBoss() const { return _data.boss; }
    const std::string& CurrentBossPrefabPath() const { return _data.bossPrefab; }

    const ConfEnvironment& GetCurrentConf() const { return ConfOf(_data.current); }
    // Null until the location first changes.
    const ConfEnvironment* GetPreviousConf() const { return FindConf(_data.prev_environment); }
    const ConfEnvironment& GetNextConf() const;

    // Goes there, to its first boss.
    void SetCurrentLocation(EnumEnvironment target);
    // Draws one of its variants.
    void SetCurrentBoss(EnumBoss target);
    // Starts the next round.
    void UpdateSequence();
    // Shuffles the next round so that, if it can be helped, it opens with neither of the two that end this one.
    void UpdateNextSequence();

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

    std::vector<std::string> RemoteKeys() const override;
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    const ConfEnvironment* FindConf(EnumEnvironment location) const;
    const ConfEnvironment& ConfOf(EnumEnvironment location) const;
    const ConfMainFarmPoint* FindBoss(EnumBoss boss) const;
    void EnterLocation(EnumEnvironment location);
    void MendLocations();
    void MendBoss();

    const ConfEnvironments& _confEnvironments;
    const ConfMainFarmPoints& _confBosses;
    DataEnvironment _data;
};
