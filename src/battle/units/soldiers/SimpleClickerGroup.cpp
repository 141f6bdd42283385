/*
 * The squads fire in turn, one each time the timer completes, and the timer's delay shrinks as
 * their number grows. Each squad asks back through FarmInfoGenerator for its hit, which
 * CreateFarmInfo scales by the squad's tier. The squads are rebuilt from the saved units whenever
 * the level is set, and a level-up saves a new unit of tier 0 while there is room.
 */
#include "battle/units/soldiers/SimpleClickerGroup.h"

#include "battle/balance/UnitBalance.h"
#include "battle/skills/PlayerSkills.h"
#include "battle/units/soldiers/SimpleClicker.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/ArmyData.h"
#include "engine/platform/Application.h"

void SimpleClickerGroup::Describe(Fields& fields) {
    FormationGroup::Describe(fields);
    fields("shape", _shape);
}

int SimpleClickerGroup::EntryMargin() const {
    return Screen::Width() / 10;
}

void SimpleClickerGroup::OnClickerAdded(FormationUnit& unit) {
    static_cast<SimpleClicker&>(unit).FarmInfoGenerator = [this](const DataUnit& data) { return CreateFarmInfo(data); };
}

void SimpleClickerGroup::OnLevelUp() {
    if (ClickersCount() < MaxClickers) Save::Units().AddUnitForClicker(Type(), {Type(), 0});
    FormationGroup::OnLevelUp();
}

void SimpleClickerGroup::OnSetLevel() {
    _levelConf = SimpleClickerBalance::Conf(static_cast<uint32_t>(GetLevel()));
    // Comes before the timer, whose delay depends on the number of squads.
    SyncClickersWith(CorrectData(SavedUnits()));
    SyncTimerDelay();
}

std::vector<DataUnit> SimpleClickerGroup::CorrectData(std::vector<DataUnit> units) {
    // The number that comes back from dropping units is paid out as tiers, one for each unit in
    // list order, past those at the top tier. With 2 to give, tiers 1, top and 0 become 2, top and
    // 1. Anything left after one pass is lost.
    uint64_t pool = DropWeakest(units, MaxClickers);
    for (DataUnit& unit : units) {
        if (pool == 0 || unit.tier == FormationUnit::MaxTier) continue;
        ++unit.tier;
        --pool;
    }
    return units;
}

void SimpleClickerGroup::SyncTimerDelay() {
    // Four squads with a farm delay of 2 seconds give a shot every half second. Without squads the
    // delay is infinite, so the timer can't complete and nothing is divided by zero.
    _timer.Reset(ClickersCount() > 0 ? GetFarmDelay() / static_cast<float>(ClickersCount()) : INFINITY);
}

void SimpleClickerGroup::RemoveClicker(FormationUnit* squad) {
    // First, so that the save and the new delay already count one squad less.
    FormationGroup::RemoveClicker(squad);
    SaveState();
    SyncTimerDelay();
}

void SimpleClickerGroup::PlaceClickersOnPosition() {
    FormationGroup::PlaceClickersOnPosition();
    LookAtMainTarget();
}

void SimpleClickerGroup::Update() {
    if (ClickersCount() == 0) return;
    TickLosses(MaxClickers);
    _timer.Tick(Time::Delta() * AttackSpeedMultiplier());
    if (!_timer.IsCompleted()) return;
    TryFarm();
    _timer.Reset();
}

void SimpleClickerGroup::Farm() {
    ClickerAt<SimpleClicker>(NextInQueue()).Farm();
}

float SimpleClickerGroup::GetDamageForTier(uint32_t tier) const {
    return GetBaseDamage() * SimpleClickerBalance::GetTierMult(static_cast<int>(tier));
}

float SimpleClickerGroup::DamagePerSecond() const {
    if (ClickersCount() == 0) return 0;
    float volley = 0;
    for (const FormationUnit* squad : Clickers()) volley += GetDamageForTier(squad->Tier());
    // The average squad's damage over the time between shots: four squads of 10, a shot every 0.5
    // seconds, make 40 / 4 / 0.5 = 20. The attack multiplier and the skill bonus aren't included.
    return volley / static_cast<float>(ClickersCount()) / _timer.DesiredTime();
}

SendFarmInfo SimpleClickerGroup::CreateFarmInfo(const DataUnit& unit) const {
    const Player& player = G::GetPlayer();
    const float percent = StrongSoldiersSkill::GetImpact(player.GetSkillLevel(EnumSkillType::STRONG_SOLDIERS));
    // A share of the player's whole damage per second, added before the multipliers: 10 percent of
    // 200 is 20, which with a base of 30 and a tier factor of 2 makes 100.
    const float bonus = percent > 0 ? percent / 100 * player.GetDamagePerSecond() : 0;
    return NewHit((bonus + GetBaseDamage()) * AttackMultiplier() *
                  SimpleClickerBalance::GetTierMult(static_cast<int>(unit.tier)));
}
