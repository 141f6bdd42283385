/*
 * Keeps the tanks on the field in step with the saved list and works out what each shot is worth.
 * Setting a level loads its record, fills an empty save, cuts a list that is too long, and then
 * saves the result. Each frame ticks the tanks, and one that fires calls back for a hit built from
 * its tier, the level's points, the group's experience level and the attack skills. The experience
 * is added only when the rocket lands, and so strengthens later shots.
 */
#include "battle/units/tanks/TankClickerGroup.h"

#include "battle/balance/UnitBalance.h"
#include "battle/skills/PlayerSkills.h"
#include "battle/skills/TankSkills.h"
#include "battle/units/tanks/TankClicker.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/ArmyData.h"
#include "engine/canvas/input/Input.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "engine/platform/Application.h"

namespace {
// Raises each tank in turn as far as it goes, until the pool is spent.
void SpendOnTiers(std::vector<DataUnit>& tanks, uint64_t pool) {
    // With room for 3 and 5 tiers in two tanks, a pool of 4 gives the first 3 and the second 1.
    // What is left when all are full is dropped. No tier may be above MaxTier on entry.
    for (DataUnit& tank : tanks) {
        const auto raise = static_cast<uint32_t>(std::min<uint64_t>(pool, FormationUnit::MaxTier - tank.tier));
        tank.tier += raise;
        pool -= raise;
    }
}
}  // namespace

void TankClickerGroup::Describe(Fields& fields) {
    FormationGroup::Describe(fields);
    fields("shape", _shape)("critText", _critText);
}

int TankClickerGroup::EntryMargin() const {
    return Screen::Width() / 7;
}

void TankClickerGroup::OnClickerAdded(FormationUnit& unit) {
    auto& tank = static_cast<TankClicker&>(unit);
    tank.OnSendFarmInfo.Connect(this, [this](const SendFarmInfo& hit) { AddExp(hit.Exp); });
    // The generator holds a bare pointer to the group, so a tank must not fire after the group is
    // gone.
    tank.GeneratorFarmInfo = [this](int tier) { return GenerateFarmInfo(tier); };
    tank.SetShootDelayRange(GetShootRangeDelay());
}

void TankClickerGroup::OnLevelUp() {
    const auto level = static_cast<uint32_t>(GetLevel());
    // GetLevel() must still be the old level here, so the base call comes last. If the count goes
    // from 3 to 4, one tank of tier 0 is added to the save.
    const uint32_t next = TankBalance::Conf(level + 1).farmsCount;
    for (uint32_t count = TankBalance::Conf(level).farmsCount; count < next; ++count)
        Save::Units().AddUnitForClicker(Type(), {Type(), 0});
    FormationGroup::OnLevelUp();
}

void TankClickerGroup::OnSetLevel() {
    // The record comes first because the steps below read it: FixCollision takes the tank count
    // from it and the shoot range its delay.
    _levelConf = TankBalance::Conf(static_cast<uint32_t>(GetLevel()));
    FixCollision();
    for (int i = 0; i < ClickersCount(); ++i) ClickerAt<TankClicker>(i).SetShootDelayRange(GetShootRangeDelay());
    SyncClickersWith(GetCorrectedUnitsData(SavedUnits()));
    SaveState();
}

void TankClickerGroup::FixCollision() const {
    if (!SavedUnits().empty()) return;
    // A level worth 8 tanks gives five and a pool of 3, which goes to the first tank as far as its
    // tier has room.
    const uint32_t count = std::min<uint32_t>(_levelConf.farmsCount, MaxClickers);
    std::vector<DataUnit> tanks(count, {Type(), 0});
    SpendOnTiers(tanks, _levelConf.farmsCount - count);
    Save::Units().SetUnitsDataForClicker(Type(), std::move(tanks));
}

std::vector<DataUnit> TankClickerGroup::GetCorrectedUnitsData(std::vector<DataUnit> units) {
    const uint64_t pool = DropWeakest(units, MaxClickers);
    SpendOnTiers(units, pool);
    return units;
}

Vec2 TankClickerGroup::GetShootRangeDelay() const {
    // With a shoot type of 0 both ends are equal and the tanks keep a fixed rhythm. Otherwise a
    // delay of 2 gives a range of 2 to 7, which spreads their shots.
    return {_levelConf.farmDelay, _levelConf.farmDelay + (G::GetSession()->ShootType() != 0 ? 5.f : 0.f)};
}

void TankClickerGroup::Update() {
    if (ClickersCount() == 0) return;
    for (int i = 0; i < ClickersCount(); ++i) ClickerAt<TankClicker>(i).Tick(AttackSpeedMultiplier());
    if constexpr (GAME_IS_DEV) ReadCheatKeys();
    TickLosses(MaxClickers);
}

void TankClickerGroup::ReadCheatKeys() {
    if (Input::WasKeyPressed(Key::Space)) IncSkillLevel(EnumSkillType::BRAIN_BOOST);
    if (!Input::WasKeyPressed(Key{'a'})) return;
    // Update returns early without tanks, so there is at least one to pick.
    Clickers()[Random::Range(0, ClickersCount())]->IncTier();
    SaveState();
}

void TankClickerGroup::Farm() {
    ClickerAt<TankClicker>(NextInQueue()).Farm();
}

AttackData TankClickerGroup::CreateBaseAttackData(int tier) const {
    const GameSkillData* boost = G::GetPlayer().TryGetSkillData(EnumSkillType::TANK_BOOST);
    const float percent = boost ? BoostSkill::GetBoostPercent(boost->Level) : 1;
    // The points lose their fraction before they are multiplied, so 12.7 counts as 12. A boost of
    // 50 percent gives a factor of 1.5, and the factor never falls below 1.
    const float strength = SimpleClickerBalance::GetTierMult(tier) * std::trunc(_levelConf.farmLevelConf.farmPoints) *
                           TankBalance::StompingPower(static_cast<uint32_t>(ExpLevel())) *
                           std::max(1.f, 1 + percent / 100);
    return {strength, 1, FarmType::DEFAULT};
}

SendFarmInfo TankClickerGroup::GenerateFarmInfo(int tier) const {
    AttackData attack = CreateBaseAttackData(tier);
    ApplyAttackSkills(attack);
    SendFarmInfo hit = NewHit(AttackMultiplier() * static_cast<float>(Saturate<int32_t>(attack.Strength)));
    hit.Type = attack.DamageType;
    hit.Exp = attack.Exp;
    if (hit.Type != FarmType::DEFAULT) hit.TextData = _critText;
    // Must follow the crit text, which would overwrite the colour.
    if (AttackMultiplier() > 1) hit.TextData.Color = _textAttackBuffColor;
    return hit;
}

float TankClickerGroup::DamagePerSecond() const {
    if (ClickersCount() == 0) return 0;
    AttackData attack = CreateBaseAttackData(1);
    if (const GameSkillData* skill = TryGetSkillData(EnumSkillType::STRENGTH))
        static_cast<const AttackSkill*>(skill->Skill)->ApplyTo(attack, skill->Level);
    // An estimate from the level's tank count at tier 1, not from the tanks on the field. A
    // strength of 100, a delay of 2 and 4 tanks give 100 / (2 / 4) = 200.
    return attack.Strength / (_levelConf.farmDelay / static_cast<float>(_levelConf.farmsCount));
}
