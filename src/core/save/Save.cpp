/*
 * Owns the records that make up the game's state and hands them out by reference. Init builds them
 * from the configs, and each accessor goes through All, which first verifies that this has
 * happened. Records returns the same objects as IPersistent pointers, the form in which GameData
 * registers them for loading and saving.
 */
#include "core/save/Save.h"

#include "core/state/ArmyData.h"
#include "core/state/BonusesSaveData.h"
#include "core/state/Buffs.h"
#include "core/state/CityData.h"
#include "core/state/DailyData.h"
#include "core/state/DialogEventsData.h"
#include "core/state/EnvironmentsData.h"
#include "core/state/GlobalTime.h"
#include "core/state/Inventory.h"
#include "core/state/MainTargetSaveData.h"
#include "core/state/PlayerProgress.h"
#include "engine/platform/RunScoped.h"
#include "foundation/log/Error.h"
#include "progression/lab/Lab.h"

namespace {

// Holds the place of a member of the save that is always written at its defaults.
class ReservedRecord : public IPersistent {
public:
    void Load(const DataGame&) override {}
    // Since nothing is written, the member keeps the defaults that GameData::FillState gives it by
    // its reset.
    void Save(DataGame&) const override {}
};

// Members are built in the order of declaration and destroyed in reverse. That order is separate
// from the one in Records, where environments come before dialogEvents.
struct AllRecords {
    explicit AllRecords(const Configs& configs)
        : progress(configs), inventory(configs), environments(configs), lab(configs, "@lab/lab") {}

    PlayerProgress progress;
    GlobalTime globalTime;
    Inventory inventory;
    Buffs buffs;
    ClickersSaveData clickers;
    MainTargetSaveData mainTarget;
    BonusesSaveData bonuses;
    UnitsSaveData units;
    BankData bank;
    LocationsData locations;
    DailyOfferData dailyOffer;
    ReservedRecord reserved;
    DialogEventsData dialogEvents;
    EnvironmentsData environments;
    WheelOfFortuneData wheel;
    CityData city;
    Lab lab;
    PlayerSkillsData playerSkills;
};

AllRecords& All() {
    auto& records = RunScoped<std::optional<AllRecords>>();
    // Has to come before the dereference below, which is undefined for an empty optional.
    Error::Verify(records.has_value(), "The save is used before Save::Init.");
    return *records;
}

}  // namespace

void Save::Init(const Configs& configs) {
    auto& records = RunScoped<std::optional<AllRecords>>();
    // A second call changes nothing: the existing records keep their state and the configs passed
    // in are ignored.
    if (!records) records.emplace(configs);
}

// The order here is the order in which the records load and save once the list is registered. A
// new record must be added both to AllRecords and to this list, or it will be neither loaded nor
// saved. The pointers lead into the shared AllRecords object, so they must not be deleted or used
// after it is gone.
std::vector<IPersistent*> Save::Records() {
    AllRecords& all = All();
    return {&all.progress,     &all.globalTime,   &all.inventory, &all.buffs,     &all.clickers,   &all.mainTarget,
            &all.bonuses,      &all.units,        &all.bank,      &all.locations, &all.dailyOffer, &all.reserved,
            &all.environments, &all.dialogEvents, &all.wheel,     &all.city,      &all.lab,        &all.playerSkills};
}

// clang-format off
PlayerProgress& Save::Progress() { return All().progress; }
// A return type in front of `Save::` is looked up outside the class, so GlobalTime means the type
// here even though a method shares its name. The same goes for the others below.
GlobalTime& Save::GlobalTime() { return All().globalTime; }
Inventory& Save::Inventory() { return All().inventory; }
Buffs& Save::Buffs() { return All().buffs; }
ClickersSaveData& Save::Clickers() { return All().clickers; }
MainTargetSaveData& Save::MainTarget() { return All().mainTarget; }
BonusesSaveData& Save::Bonuses() { return All().bonuses; }
UnitsSaveData& Save::Units() { return All().units; }
BankData& Save::BankData() { return All().bank; }
LocationsData& Save::LocationData() { return All().locations; }
DailyOfferData& Save::DailyOfferData() { return All().dailyOffer; }
DialogEventsData& Save::DialogEvents() { return All().dialogEvents; }
EnvironmentsData& Save::Environments() { return All().environments; }
WheelOfFortuneData& Save::WheelOfFortuneData() { return All().wheel; }
CityData& Save::City() { return All().city; }
Lab& Save::Lab() { return All().lab; }
PlayerSkillsData& Save::PlayerSkillsData() { return All().playerSkills; }
// clang-format on
