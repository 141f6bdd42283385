/*
 * Keeps the army as one group for each kind and derives power, damage, camera grade and skill
 * points from it. Construction loads the army-wide skills and listens to the lab, and Init must
 * follow before anything uses the bonuses. SpawnClickersFromSave rebuilds the groups from the
 * records, AddOrUpdateClicker raises or adds one for a purchase, and SaveState writes them back.
 * The groups belong to the level's scene and may vanish with it, so lookups skip empty references,
 * while the list of kinds stays until the next spawn.
 */
#include "core/Player.h"

#include <algorithm>
#include <array>

#include "battle/balance/SkillPointsScalerHelper.h"
#include "battle/balance/UnitBalance.h"
#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/skills/SkillsHelper.h"
#include "battle/skills/SkillsSystem.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/save/SavedValue.h"
#include "core/state/ArmyData.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/math/Saturate.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfUnits.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/lab/Lab.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/analytics/ProductStatistics.h"

using enum EnumClickerType;

namespace {

// The defaults serve a kind that TraitsOf does not list, such as TAP: the lowest camera, no
// ordinal, and an empty name that keeps it out of the analytics.
struct KindTraits {
    CameraTypeEnum cameraGrade = CameraTypeEnum::BEGINNER;
    int ordinalGrade = -1;
    std::string_view analyticsName = {};
};

KindTraits TraitsOf(EnumClickerType type) {
    switch (type) {
        case SIMPLE: return {CameraTypeEnum::FIRST_GRADE, 1, "soldier"};
        case PANZER: return {CameraTypeEnum::SECOND_GRADE, 2, "tank"};
        case HELICOPTER: return {CameraTypeEnum::THIRD_GRADE, 3, "helicopter"};
        case ROBOT: return {CameraTypeEnum::FOURTH_GRADE, 4, "robot"};
        case SATELLITE: return {CameraTypeEnum::FIFTH_GRADE, 5, "satellite"};
        default: return {};
    }
}

// Expects the level to have been raised already: a tank group going from 3 to 4 reports
// "upgrade_tank_4", and its first purchase reports "buy_first_tank" with no level.
void ReportPurchase(const BaseFarmer& group, bool isFirst) {
    const std::string_view name = TraitsOf(group.Type()).analyticsName;
    if (name.empty()) return;
    const std::string event =
        isFirst ? fmt::format("buy_first_{}", name) : fmt::format("upgrade_{}_{}", name, group.GetLevel());
    DirectAnalytics::Report(event);
    ProductStatistics::DesignEvent(event);
}

// Reverses SkillsHelper::GetConsumableType by trying the three kinds that HasExp accepts. Callers
// must deal with coins and tickets first, because a consumable that matches none of the three
// throws.
EnumClickerType KindPaidIn(EnumConsumable skillPoints) {
    for (const EnumClickerType type : {PANZER, HELICOPTER, SATELLITE})
        if (SkillsHelper::GetConsumableType(type) == skillPoints) return type;
    throw std::out_of_range("consumable");
}

}  // namespace

Player::Player() : _farmsConf(G::GetConfigs().Get<ConfFarmsContainer>("@farms_container")) {
    const std::vector<DataSkill>& saved = Save::PlayerSkillsData().SkillsData();
    // An empty saved list is taken to mean a new player, who gets the default skills.
    _skills = saved.empty() ? SkillsSystem::GetDefaultSkillsForPlayer() : SkillsSystem::FromSave(saved);
    // The handler captures this player, so the connection is kept in _subscriptions for DeInit to
    // drop.
    Save::Lab().OnResearchEnded.Connect(
        _subscriptions, [this](const ResearchItem& item) { SetSkillLevel(item.Config().type, item.Level()); });
}

Player::~Player() = default;

void Player::Init() {
    // Bonuses() and SaveState dereference this pointer without a check, so neither may be called
    // before Init.
    _bonuses = std::make_unique<PlayerBonuses>();
}

void Player::DeInit() {
    _subscriptions.Reset();
}

// Replaces the saved groups as a whole. With the groups gone it would store an empty army, which
// is why Session::SaveState calls it only while the level is ready.
void Player::SaveState() {
    std::vector<DataClicker> records;
    for (const BaseFarmer* group : AllClickers()) {
        DataClicker& record = records.emplace_back();
        record.type = group->Type();
        record.level = Saturate<uint32_t>(group->GetLevel());
        record.exp = group->Exp();
        record.skills = SkillsSystem::ToSave(group->Skills());
        record.skillPointScaler = group->PointsScaler();
    }
    Save::Clickers().SetState(std::move(records));
    Save::PlayerSkillsData().SetState(SkillsSystem::ToSave(_skills));
    _bonuses->SaveData();
}

Routine Player::SpawnClickersFromSave() {
    // Both lists are emptied before the loop, as the HasFarmer test below would otherwise skip
    // kinds left from an earlier spawn.
    _clickers.clear();
    _farmerTypes.clear();
    for (const DataClicker& record : Save::Clickers().GetClickers()) {
        // If a kind is recorded twice, the first record wins.
        if (HasFarmer(record.type)) continue;
        // Awaited here because SpawnClicker creates the group in one synchronous call.
        co_await Assets::LoadAsync<BaseFarmer>(TemplatePathOf(record.type));
        // A stored level too large for a signed integer turns negative: 4294967295 becomes -1 and
        // takes the branch for damaged records.
        const auto level = static_cast<int32_t>(record.level);
        // An infinite or NaN experience would spread through every sum made with it, so it
        // restarts at 0.
        const float exp = std::isfinite(record.exp) ? record.exp : 0;
        std::vector<GameSkillData> skills = SkillsSystem::FromSave(record.skills);
        if (level > 0) {
            AddClicker(record.type, level, exp, std::move(skills), record.skillPointScaler);
        } else {
            // Below its first level a group has nothing to fight with, so it comes back as the market first sells
            // it, keeping what it had learned.
            SavedValue::ReportDamage(
                fmt::format("the {} group at level {} comes back at level 1", EnumName(record.type), level));
            AddAtFirstLevel(record.type, exp, std::move(skills), record.skillPointScaler);
        }
    }
    // Done once for the whole army: soldiers and a helicopter together ask for THIRD_GRADE.
    ActivateCameraByGrade(GetMaxGrade());
}

// A kind already owned gains a level and raises neither event. A new kind is added at level 1 and
// announced through both.
BaseFarmer* Player::AddOrUpdateClicker(EnumClickerType type) {
    if (BaseFarmer* group = TryGetClicker(type)) {
        group->IncLevel();
        // Comes after IncLevel, so that the tap weapon copies the new level and not the old one.
        TryUpdateAssignedClickers(group);
        ReportPurchase(*group, false);
        return group;
    }

    BaseFarmer* group = AddAtFirstLevel(type, 0, SkillsSystem::GetDefaultSkillsFor(type), {});
    ReportPurchase(*group, true);
    // By now the group is in the lists at level 1, so a handler can already find it through
    // TryGetClicker.
    OnAddClicker(group);
    const CameraTypeEnum grade = GetGradeFromType(type);
    OnChangeGrade(static_cast<int>(grade));
    ActivateCameraByGrade(grade);
    return group;
}

// Needs a level with a spawn point and a current target. It raises no event and reports no
// purchase, so restoring a save does not look like buying.
BaseFarmer* Player::AddClicker(EnumClickerType type, int level, float exp, std::vector<GameSkillData> skills,
                               const SkillPointScaler& expScaler) {
    BaseFarmer* group = SpawnClicker(type);
    group->Object()->SetPosition(G::GetLevel()->SpawnClickersPoint()->Position());
    group->Init(type);
    group->SetLevel(level);
    group->SetExp(exp);
    group->SetSkills(std::move(skills));
    group->SetExpScaler(expScaler);
    group->SetTarget(G::GetLevel()->CurrentTarget());
    // The two lists grow together and neither is checked for duplicates, so the caller must know
    // that the kind is not owned yet.
    _clickers.push_back(group);
    _farmerTypes.push_back(type);
    return group;
}

BaseFarmer* Player::AddAtFirstLevel(EnumClickerType type, float exp, std::vector<GameSkillData> skills,
                                    const SkillPointScaler& expScaler) {
    BaseFarmer* group = AddClicker(type, 0, exp, std::move(skills), expScaler);
    // A group is built at level 0 and raised, so that the level-up brings its first squad or tank.
    group->IncLevel();
    return group;
}

BaseFarmer* Player::SpawnClicker(EnumClickerType type) const {
    // The level's object is the parent, which ties the group's life to that level.
    return Assets::Create<BaseFarmer>(TemplatePathOf(type), G::GetLevel()->Object());
}

// Returns a reference into the configs, so a kind without a config has to be stopped before the
// dereference.
const std::string& Player::TemplatePathOf(EnumClickerType type) const {
    const ConfFarm* conf = GetConfFarmFromType(type);
    Error::Verify(conf, "Invalid clicker type");
    return conf->prefabPath;
}

const ConfFarm* Player::GetConfFarmFromType(EnumClickerType type) const {
    const auto found = std::ranges::find(_farmsConf.farms, type, &ConfFarm::type);
    return found == _farmsConf.farms.end() ? nullptr : &*found;
}

BaseFarmer* Player::GetAssignedClicker(const BaseFarmer* group) const {
    return group->Type() == SIMPLE ? TryGetClicker(TAP) : nullptr;
}

void Player::TryUpdateAssignedClickers(const BaseFarmer* group) {
    // Copies the level instead of adding one, so a tap weapon that has fallen behind catches up:
    // soldiers at 7 make it 7. Without a tap group nothing happens.
    if (BaseFarmer* assigned = GetAssignedClicker(group)) assigned->SetLevel(group->GetLevel());
}

void Player::AddEarnedCoins(double infoLoot) {
    if (!G::GetLevel()->IsChallengeRunning()) CreditCoins(infoLoot);
}

void Player::CreditCoins(double amount) {
    // Each total is limited to its own width. For 5000000000 coins the inventory is given the full
    // amount, while the collected points are given 4294967295.
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, Saturate<uint64_t>(amount));
    Save::Progress().AddCollectedPoints(Saturate<uint32_t>(amount));
    // Raised after both totals have changed, so listeners read the new ones.
    OnChangeCoins();
}

BaseFarmer* Player::TryGetClicker(EnumClickerType type) const {
    for (BaseFarmer* group : _clickers)
        if (group && group->Type() == type) return group;
    return nullptr;
}

// The groups go with their level, so while the next one loads there are none.
std::vector<BaseFarmer*> Player::AllClickers() const {
    std::vector<BaseFarmer*> groups;
    for (BaseFarmer* group : _clickers)
        if (group) groups.push_back(group);
    return groups;
}

BaseFarmer& Player::GetClicker(EnumClickerType type) const {
    if (BaseFarmer* group = TryGetClicker(type)) return *group;
    throw std::out_of_range(fmt::format("The player has no {} group", EnumName(type)));
}

int Player::GetFarmerLevel(EnumClickerType type) const {
    return GetClicker(type).GetLevel();
}
int Player::GetExpFarmerLevel(EnumClickerType type) const {
    return GetClicker(type).ExpLevel();
}
float Player::GetFarmerExp(EnumClickerType type) const {
    return GetClicker(type).Exp();
}
uint32_t Player::GetSpellbookLevel(EnumClickerType type) const {
    return GetClicker(type).PointsScaler().level;
}
void Player::IncSpellBookFarmerLevel(EnumClickerType type) {
    GetClicker(type).IncSkillPointsScalerLevel();
}

uint32_t Player::GetPlayerPower() const {
    uint32_t power = 0;
    for (const BaseFarmer* group : AllClickers()) power += group->SoldiersCount();
    return power;
}

float Player::GetDamagePerSecond() const {
    float damage = 0;
    for (const BaseFarmer* group : AllClickers()) damage += group->DamagePerSecond();
    // Counts as one tap a second.
    if (const BaseFarmer* tap = TryGetClicker(TAP)) damage += TapBalance::Power(tap->GetLevel());
    return damage;
}

bool Player::HasExp(EnumClickerType type) {
    return type == PANZER || type == HELICOPTER || type == SATELLITE;
}
bool Player::HasSoldiersMerging() {
    return Save::Inventory().IsPurchased(EnumItemType::MERGE_HOUSE);
}
bool Player::HasTanksMerging() {
    return Save::Inventory().IsPurchased(EnumItemType::TANKS_MERGE);
}

CameraTypeEnum Player::GetGradeFromType(EnumClickerType type) {
    return TraitsOf(type).cameraGrade;
}
int Player::GetIntFarmerGrade(EnumClickerType type) {
    return TraitsOf(type).ordinalGrade;
}

CameraTypeEnum Player::GetMaxGrade() const {
    CameraTypeEnum grade = CameraTypeEnum::BEGINNER;
    // Goes by the kinds and not the groups, so the answer holds even after the groups have gone
    // with their level. With no kinds it is BEGINNER.
    for (const EnumClickerType type : _farmerTypes) grade = std::max(grade, GetGradeFromType(type));
    return grade;
}

void Player::ActivateCameraByGrade(CameraTypeEnum grade) {
    // An equal grade activates again; a lower one is ignored. Session::LoadLevel goes to
    // CameraManager directly when it needs to step down.
    if (CameraManager::GetActiveCamera().type <= grade) CameraManager::Activate(grade);
}

// Adds the points held in the inventory to those that the group's experience level yields, without
// taking off what has been spent. With a scaler of 1.5, experience level 10 and 4 points held, it
// gives 15 + 4 = 19.
uint64_t Player::GetTotalSkillPoints(EnumClickerType type) const {
    const BaseFarmer* group = TryGetClicker(type);
    if (!group) return 0;
    const float scaler = SkillPointsScalerHelper::GetScaler(type, group->PointsScaler().level);
    // A scaler of zero or less counts as 1, so that the levels still yield points.
    const auto earned = Saturate<uint64_t>((scaler > 0 ? scaler : 1) * static_cast<float>(group->ExpLevel()));
    return SaturatingAdd(Save::Inventory().GetConsumableItemAmount(SkillsHelper::GetConsumableType(type)), earned);
}

uint64_t Player::GetRemainingSkillPoints(EnumClickerType type) const {
    const BaseFarmer* group = TryGetClicker(type);
    // With 19 points in total and 12 spent, 7 remain. If more was spent than the total now allows,
    // the result stops at 0 instead of wrapping to a huge unsigned number.
    return group ? SaturatingSub(GetTotalSkillPoints(type), GetWastedSkillPointsFor(group)) : 0;
}

uint64_t Player::GetWastedSkillPointsFor(const BaseFarmer* group) {
    uint64_t spent = 0;
    // The cost follows from the skill's level alone; its type plays no part.
    for (const GameSkillData& skill : group->Skills()) spent += SkillsHelper::GetSkillPointsSpent(skill.Level);
    return spent;
}

uint64_t Player::GetTotalConsumableItem(EnumConsumable consumable) const {
    if (consumable == EnumConsumable::COIN) return Save::Inventory().GetConsumableItemAmount(consumable);
    // Tickets have no total here and count as 0. Anything else must be a kind's skill points, or
    // KindPaidIn throws.
    return consumable == EnumConsumable::TICKET ? 0 : GetTotalSkillPoints(KindPaidIn(consumable));
}

uint64_t Player::GetRemainingConsumableItem(EnumConsumable consumable) const {
    // Neither of these has a spent share to take off, so what remains is the total.
    if (consumable == EnumConsumable::COIN || consumable == EnumConsumable::TICKET)
        return GetTotalConsumableItem(consumable);
    return GetRemainingSkillPoints(KindPaidIn(consumable));
}

uint32_t Player::GetSkillLevel(EnumSkillType type) const {
    const GameSkillData* skill = TryGetSkillData(type);
    return skill ? skill->Level : 0;
}

void Player::SetSkillLevel(EnumSkillType type, int level) {
    const auto skill = std::ranges::find(_skills, type, &GameSkillData::Type);
    // A skill that the player lacks is ignored, not added, so research can raise only what is
    // already in the list.
    if (skill != _skills.end()) skill->SetLevel(Saturate<uint32_t>(level));
}
