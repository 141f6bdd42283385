/*
 * Keeps the state that unit groups share and tells the derived class when it changes. Setters
 * store the new value before they call their hook, so the hook can read it back through the
 * getters. Skills are sorted once when they are set, and attacks then run through them in that
 * order.
 */
#include "battle/units/BaseFarmer.h"

#include <fmt/core.h>

#include <algorithm>

#include "battle/balance/BalanceHelper.h"
#include "battle/level/Level.h"
#include "battle/skills/BaseSkill.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/math/Saturate.h"
#include "services/analytics/ProductStatistics.h"

void BaseFarmer::Init(EnumClickerType type) {
    _type = type;
    OnInit();
}

void BaseFarmer::SetTarget(MainFarmPoint* point) {
    _target = point;
    OnSetTarget();
}

void BaseFarmer::SetLevel(int level) {
    if (level == _level) return;
    _level = level;
    OnSetLevel();
}

void BaseFarmer::IncLevel() {
    // Runs even if the level is already at its limit, where SetLevel finds no change and skips
    // OnSetLevel.
    OnLevelUp();
    SetLevel(SaturatingAdd(_level, 1));
}

int BaseFarmer::ExpLevel() const {
    return BalanceHelper::ExpLevel(_type, _exp);
}

// The experience level is derived from _exp, so it is compared before and after. A gain that leads
// from level 3 to 5 sends one event, for 5. SetExp sends none.
void BaseFarmer::AddExp(float exp) {
    const int before = ExpLevel();
    _exp += exp;
    const int after = ExpLevel();
    if (after != before) ProductStatistics::DesignEvent(fmt::format("lvl_{}_{}", EnumName(_type), after));
}

void BaseFarmer::SetSkills(std::vector<GameSkillData> skills) {
    _skills = std::move(skills);
    // Skills with equal Order keep the order they came in. Each entry's Skill pointer must be set.
    std::ranges::stable_sort(_skills, {}, [](const GameSkillData& data) { return data.Skill->Order(); });
}

uint32_t BaseFarmer::GetSkillLevel(EnumSkillType type) const {
    const GameSkillData* skill = TryGetSkillData(type);
    return skill ? skill->Level : 0;
}

void BaseFarmer::SetSkillLevel(EnumSkillType type, uint32_t level) {
    for (GameSkillData& data : _skills)
        if (data.Type == type) data.SetLevel(level);
}

void BaseFarmer::IncSkillLevel(EnumSkillType type) {
    for (GameSkillData& data : _skills)
        if (data.Type == type) data.IncLevel();
}

void BaseFarmer::IncSkillLevel(uint32_t id) {
    for (GameSkillData& data : _skills)
        if (data.Skill->ID() == id) data.IncLevel();
}

void BaseFarmer::ApplyAttackSkills(AttackData& info) const {
    // Other kinds of skill fail the cast and are passed over. With Strength at level 5 ahead of a
    // level 10 CriticalStomp that succeeds, 10 damage becomes 15 and then 52.5.
    for (const GameSkillData& data : _skills)
        if (const auto* skill = dynamic_cast<const AttackSkill*>(data.Skill)) skill->ApplyTo(info, data.Level);
}

bool BaseFarmer::TryFarm() {
    // Asks the level for its current target, which need not be the one given to SetTarget.
    if (!G::GetLevel()->CurrentTarget()->CanGetDamage()) return false;
    Farm();
    return true;
}

void BaseFarmer::AddAttackSpeedMultiplier(float value) {
    const bool wasBoosted = _attackSpeedMultiplier > 1;
    _attackSpeedMultiplier += value;
    // The effect starts only on crossing 1: going from 1 to 1.5 switches it on, and from 1.5 to 2
    // changes nothing.
    if (!wasBoosted && _attackSpeedMultiplier > 1) EnableSpeedUpView();
}

void BaseFarmer::RemoveAttackSpeedMultiplier(float value) {
    const bool wasBoosted = _attackSpeedMultiplier > 1;
    _attackSpeedMultiplier -= value;
    // Rounding can leave a trace of a bonus that was taken back whole, which would keep its effect on for good.
    if (std::abs(_attackSpeedMultiplier - 1) < 1e-4f) _attackSpeedMultiplier = 1;
    if (wasBoosted && _attackSpeedMultiplier <= 1) DisableSpeedUpView();
}
