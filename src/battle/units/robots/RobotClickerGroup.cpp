/*
 * A timer, sped up by the attack speed multiplier, sets off volleys in which the robots fire one
 * after another, and each volley adds to the charge. A press of the window's button spends one
 * whole charge on a volley that all robots fire together. Both kinds get their hits from
 * GenerateFarmInfo, which rolls for a critical, applies the skills and splits the strength between
 * the robots.
 */
#include "battle/units/robots/RobotClickerGroup.h"

#include "battle/balance/UnitBalance.h"
#include "battle/skills/PlayerSkills.h"
#include "battle/units/robots/RobotClicker.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/math/Random.h"
#include "engine/math/Saturate.h"
#include "services/sound/Sound.h"
#include "services/sound/Vibration.h"
#include "ui/framework/UI.h"
#include "ui/units/RobotPowerWindow.h"

namespace {
void AnnounceVolley() {
    Vibration::VibrateMedium();
    Sound::PlayRandomBySuffix("lasershot", 2);
}
}  // namespace

void RobotClickerGroup::Describe(Fields& fields) {
    FormationGroup::Describe(fields);
    fields("shape", _shape);
}

void RobotClickerGroup::OnInit() {
    FormationGroup::OnInit();
    auto* window = UI::ShowWindow<RobotPowerWindow>();
    // The window may outlive the group, so the delegate holds a Ref and shows 0 once the group is
    // gone.
    window->SetPowerDelegate([self = Ref<RobotClickerGroup>(this)] { return self ? self->GetPower() : 0; });
    window->OnClick.Connect(this, &RobotClickerGroup::OnWindowButtonClick);
}

void RobotClickerGroup::OnSetLevel() {
    _levelConf = RobotBalance::Conf(static_cast<uint32_t>(GetLevel()));
    _timer.Reset(_levelConf.attackRate);
    while (Clickers().size() < _levelConf.farmsCount) AddClicker(nullptr);
    while (Clickers().size() > _levelConf.farmsCount) RemoveClicker(Clickers().back());
}

void RobotClickerGroup::Update() {
    if (ClickersCount() == 0) return;
    _timer.Tick(Time::Delta() * AttackSpeedMultiplier());
    if (!_timer.IsCompleted()) return;
    TryFarm();
    _timer.Reset();
}

void RobotClickerGroup::Farm() {
    AnnounceVolley();
    // The hit is made once, so a critical counts for the whole volley.
    StartRoutine(Volley(GenerateFarmInfo()));
    AddCharge(_levelConf.chargePerAttack);
}

Routine RobotClickerGroup::Volley(SendFarmInfo hit) {
    // The count is read again after each wait, since robots can be removed while the volley is
    // under way.
    for (int i = 0; i < ClickersCount(); ++i) {
        ClickerAt<RobotClicker>(i).Farm(hit);
        co_await Seconds(0.5);
    }
}

void RobotClickerGroup::OnWindowButtonClick() {
    if (_power < 1) return;
    AddCharge(-1);
    ChargeFarm();
}

void RobotClickerGroup::ChargeFarm() {
    AnnounceVolley();
    // Each robot gets a hit of its own here, and so its own roll for a critical.
    for (int i = 0; i < ClickersCount(); ++i) ClickerAt<RobotClicker>(i).Farm(GenerateFarmInfo());
}

AttackData RobotClickerGroup::CreateBaseAttackData() const {
    const GameSkillData* crit = G::GetPlayer().TryGetSkillData(EnumSkillType::ROBOT_CRIT_CHANCE);
    const bool isCritical =
        crit && RobotCritChanceSkill::GetChance(crit->Level) > static_cast<float>(Random::Range(0, 100));
    const float factor = isCritical ? 1 + RobotCritChanceSkill::GetImpact(crit->Level) / 100 : 1;
    // The base is cut to a whole number before the factor: 10.8 with an impact of 50 gives 10 *
    // 1.5 = 15.
    return {std::trunc(_levelConf.baseDamage) * factor, 0, FarmType::DEFAULT};
}

AttackData RobotClickerGroup::SkilledAttack() const {
    AttackData attack = CreateBaseAttackData();
    ApplyAttackSkills(attack);
    return attack;
}

SendFarmInfo RobotClickerGroup::GenerateFarmInfo() const {
    const AttackData attack = SkilledAttack();
    // The share becomes a whole number before the attack multiplier: 100 among three robots is 33
    // each, and a multiplier of 1.5 makes that 49.5. There must be at least one robot, which is
    // why DamagePerSecond checks first.
    const auto share = Saturate<int32_t>(attack.Strength / static_cast<float>(ClickersCount()));
    SendFarmInfo hit = NewHit(AttackMultiplier() * static_cast<float>(share), 1.5f);
    hit.Type = attack.DamageType;
    hit.Exp = attack.Exp;
    return hit;
}

float RobotClickerGroup::DamagePerSecond() const {
    if (ClickersCount() == 0) return 0;
    return GenerateFarmInfo().Strength * static_cast<float>(ClickersCount()) / _timer.DesiredTime();
}

void RobotClickerGroup::AddCharge(float amount) {
    // In thousandths, or five volleys and two presses would leave "1E-07" on the button.
    _power = std::clamp(std::round((_power + amount) * 1000) / 1000, 0.f, _levelConf.maxCharges);
}
