/*
 * Keeps the catalogue of skills and links it to the configs, the units' defaults and the saves.
 * Init attaches a config to each listed skill, then builds the default lists, and has to run
 * before ids can be resolved. Owners get lists of GameSkillData that hold their own levels but
 * point at the catalogue's shared skill objects. Saves name a skill by its config id, while the
 * running game names it by its type.
 */
#include "battle/skills/SkillsSystem.h"

#include <map>
#include <memory>
#include <optional>

#include "battle/skills/HelicopterSkills.h"
#include "battle/skills/PlayerSkills.h"
#include "battle/skills/RobotSkills.h"
#include "battle/skills/SatelliteSkills.h"
#include "battle/skills/TankSkills.h"
#include "core/G.h"
#include "engine/platform/RunScoped.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"
#include "foundation/records/conf/ConfUnits.h"
#include "foundation/records/data/DataArmy.h"

using enum EnumSkillType;

namespace {

// A default without its skill object, which Instantiate looks up later. Lists that give only a
// type start at level 0.
struct DefaultSkillData {
    EnumSkillType Type;
    uint32_t Level = 0;
};

using DefaultSkills = std::vector<DefaultSkillData>;

// Creates one object for each skill type up front, still without a config. A new skill must be
// added here, or looking up its type fails.
struct Catalogue {
    Catalogue() {
        Add<CriticalStomp>(CRITICAL_STOMP);
        Add<Strength>(STRENGTH);
        Add<BrainBoost>(BRAIN_BOOST);
        Add<SuperCriticalStomp>(SUPER_CRITICAL_STOMP);
        Add<ArcanePower>(ARCANE_POWER);
        Add<Foresight>(FORESIGHT);
        Add<MultiplyRocketCount>(MULTIPLY_ROCKET_COUNT);
        Add<WeakLaser>(WEAK_LASER);
        Add<WeakShockLaser>(WEAK_SHOCK_LASER);
        Add<WeakKillingLaser>(WEAK_KILLING_LASER);
        Add<MediumLaser>(MEDIUM_LASER);
        Add<MediumShockLaser>(MEDIUM_SHOCK_LASER);
        Add<MediumKillingLaser>(MEDIUM_KILLING_LASER);
        Add<StrongLaser>(STRONG_LASER);
        Add<StrongShockLaser>(STRONG_SHOCK_LASER);
        Add<StrongKillingLaser>(STRONG_KILLING_LASER);
        Add<UltraStrongLaser>(ULTRA_STRONG_LASER);
        Add<UltraShockLaser>(ULTRA_SHOCK_LASER);
        Add<UltraKillingLaser>(ULTRA_KILLING_LASER);
        Add<SatelliteDurationBustSkill>(DURATION_BUST);
        Add<SatelliteLaserWidthSkill>(LASER_WIDTH);
        Add<SatelliteWarmingTimeSkill>(WARMING_TIME);
        Add<SatelliteDoubleLaserChanceSkill>(DOUBLE_LASER_CHANCE);
        Add<TicketsCooldownSkill>(TICKET_COOLDOWN);
        Add<BonusCooldownSkill>(BONUS_COOLDOWN);
        Add<StrongSoldiersSkill>(STRONG_SOLDIERS);
        Add<TankBoostSkill>(TANK_BOOST);
        Add<HelicopterBoostSkill>(HELICOPTER_BOOST);
        Add<RobotCritChanceSkill>(ROBOT_CRIT_CHANCE);
    }

    template <class Skill>
    void Add(EnumSkillType type) {
        // A second skill under the same type would be dropped silently, as emplace keeps the
        // first.
        allSkills.emplace(type, std::make_unique<Skill>());
    }

    // The skills are held by pointer, so their addresses stay fixed. The lists handed out point at
    // them and must not outlive the catalogue.
    std::map<EnumSkillType, std::unique_ptr<BaseSkill>> allSkills;
    std::map<EnumClickerType, DefaultSkills> defaultSkills;
    DefaultSkills defaultPlayerSkills;
};

Catalogue& State() {
    return RunScoped<Catalogue>();
}

// Hands out a mutable skill so that InitSkills can set its config. The public Get returns the same
// object as const.
BaseSkill& SkillOf(EnumSkillType type) {
    const auto found = State().allSkills.find(type);
    Error::Verify(found != State().allSkills.end(), "Doesnt has skill with type (enum) {}", EnumName(type));
    return *found->second;
}

// Searches all the skills, since the map is keyed by type and not by id. HasConf is asked first
// because ID fails on a skill without a config, so such skills are never found.
std::optional<EnumSkillType> FindType(uint32_t id) {
    for (const auto& [type, skill] : State().allSkills)
        if (skill->HasConf() && skill->ID() == id) return type;
    return {};
}

std::string UnknownId(uint32_t id) {
    return fmt::format("Doesnt has skill with id{}", id);
}

// Makes a fresh list on each call, so one owner's levels don't affect another's.
std::vector<GameSkillData> Instantiate(const DefaultSkills& defaults) {
    std::vector<GameSkillData> skills;
    for (const auto& [type, level] : defaults) skills.push_back({type, &SkillOf(type), level});
    return skills;
}

void InitSkills(std::string_view alias) {
    for (const uint32_t id : G::GetConfigs().Get<ConfSkillsData>(alias).skills) {
        const auto& conf = G::GetConfigs().Get<ConfSkill>(id);
        // Only a pointer to the config is kept, so the record has to stay in place for as long as
        // the skill is used.
        SkillOf(conf.skillType).SetConf(&conf);
    }
}

void InitDefaultSkills(std::string_view alias) {
    // Without this, a repeated Init would find the old entries and take them for duplicates.
    State().defaultSkills.clear();
    for (const ConfFarm& farm : G::GetConfigs().Get<ConfFarmsContainer>(alias).farms) {
        // The entry is made even for a unit without skills, so asking for its defaults gives an
        // empty list and not an error.
        const auto [entry, isNew] = State().defaultSkills.try_emplace(farm.type);
        Error::Verify(isNew, "Two unit configs of the type {}", EnumName(farm.type));
        // Fails on an id that no configured skill has, so the defaults can't refer to an unknown
        // skill.
        for (const uint32_t id : farm.skills) entry->second.push_back({SkillsSystem::GetTypeFromID(id)});
    }
}

// The player's skills are listed here by type and need no config at this point, but ToSave does
// need one to get their ids.
void InitDefaultPlayerSkills() {
    State().defaultPlayerSkills = {{TICKET_COOLDOWN}, {BONUS_COOLDOWN},   {STRONG_SOLDIERS},
                                   {TANK_BOOST},      {HELICOPTER_BOOST}, {ROBOT_CRIT_CHANCE}};
}

}  // namespace

namespace SkillsSystem {

void Init(std::string_view alias) {
    // The skills need their configs first, because the next step finds their types by id.
    InitSkills(alias);
    InitDefaultSkills("@farms_container");
    InitDefaultPlayerSkills();
}

const BaseSkill& Get(EnumSkillType type) {
    return SkillOf(type);
}

// Throws on an unknown id, for callers that can't go on without the skill. FromSave uses FindType
// instead and carries on.
EnumSkillType GetTypeFromID(uint32_t id) {
    if (const auto type = FindType(id)) return *type;
    throw std::runtime_error(UnknownId(id));
}

// Gives the skills in the order of the unit's config. A kind that has no config at all is an
// error.
std::vector<GameSkillData> GetDefaultSkillsFor(EnumClickerType type) {
    const auto found = State().defaultSkills.find(type);
    Error::Verify(found != State().defaultSkills.end(), "Doesnt has default skills for {}", EnumName(type));
    return Instantiate(found->second);
}

std::vector<GameSkillData> GetDefaultSkillsForPlayer() {
    return Instantiate(State().defaultPlayerSkills);
}

std::string GetSkillInfo(const ConfSkill& conf, uint32_t level) {
    return Get(conf.skillType).GetInfo(level);
}

// Writes the id and not the type, so every skill in the list must have its config.
std::vector<DataSkill> ToSave(const std::vector<GameSkillData>& skills) {
    std::vector<DataSkill> records;
    for (const GameSkillData& data : skills) records.emplace_back(data.Skill->ID(), data.Level);
    return records;
}

// Restores only what the records hold and adds no defaults for skills that are absent from them.
std::vector<GameSkillData> FromSave(const std::vector<DataSkill>& records) {
    std::vector<GameSkillData> skills;
    for (const DataSkill& record : records) {
        if (const auto type = FindType(record.id)) {
            skills.push_back({*type, &Get(*type), record.level});
        } else {
            // An unknown id costs just its own record: it is logged and left out, and the rest
            // still load. A list saved again from the result no longer has it.
            Log::Error(UnknownId(record.id));
        }
    }
    return skills;
}

}  // namespace SkillsSystem
