// The run's persistent records, which every feature reads and changes directly. They are declared in core/state/,
// and are never replaced, so a reference to one may be kept.
#pragma once

#include <vector>

class BankData;
class BonusesSaveData;
class Buffs;
class CityData;
class ClickersSaveData;
class Configs;
class DailyOfferData;
class DialogEventsData;
class EnvironmentsData;
class GlobalTime;
class IPersistent;
class Inventory;
class Lab;
class LocationsData;
class MainTargetSaveData;
class PlayerProgress;
class PlayerSkillsData;
class UnitsSaveData;
class WheelOfFortuneData;

class Save {
public:
    // Creates the records, still unloaded. The configs must outlive them.
    static void Init(const Configs& configs);
    // In the order in which they load and save, after the two time rewards.
    static std::vector<IPersistent*> Records();

    static PlayerProgress& Progress();
    static ::GlobalTime& GlobalTime();
    static ::Inventory& Inventory();
    static ::Buffs& Buffs();
    static ClickersSaveData& Clickers();
    static MainTargetSaveData& MainTarget();
    static BonusesSaveData& Bonuses();
    static UnitsSaveData& Units();
    static ::BankData& BankData();
    static LocationsData& LocationData();
    static ::DailyOfferData& DailyOfferData();
    static DialogEventsData& DialogEvents();
    static EnvironmentsData& Environments();
    static ::WheelOfFortuneData& WheelOfFortuneData();
    static CityData& City();
    static ::Lab& Lab();
    static ::PlayerSkillsData& PlayerSkillsData();
};
