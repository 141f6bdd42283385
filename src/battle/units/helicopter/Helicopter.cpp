/*
 * Works out what the helicopter's guns deal and how often they fire, and leaves flying and
 * shooting to its movement and attack components. The guns call back into it for a hit record or a
 * rocket count, so levels, skills and buffs are read when a shot needs them. Landed hits return
 * through `OnApplyHit` as experience, which raises the damage in turn. Target and level arrive
 * through separate hooks, and both pass their values on to the two components.
 */
#include "battle/units/helicopter/Helicopter.h"

#include "battle/balance/UnitBalance.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/skills/HelicopterSkills.h"
#include "battle/skills/PlayerSkills.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/helicopter/HelicopterAttack.h"
#include "battle/units/helicopter/HelicopterMovement.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Saturate.h"
#include "foundation/pool/Assets.h"
#include "ui/framework/UI.h"
#include "ui/units/ChargeWindows.h"

namespace {
std::string_view SmokePath(EnumEnvironment location) {
    switch (location) {
        case EnumEnvironment::DESERT: return "Clickers/Helicopter/DesertSmoke";
        case EnumEnvironment::TUNDRA: return "Clickers/Helicopter/TundraSmoke";
        case EnumEnvironment::FOREST: return "Clickers/Helicopter/ForestSmoke";
        case EnumEnvironment::FACTORY: return "Clickers/Helicopter/FactorySmoke";
        case EnumEnvironment::ISLAND: return "Clickers/Helicopter/IslandSmoke";
        default: return "Clickers/Helicopter/CitySmoke";
    }
}

// Without the skill this gives 1, which the callers still divide by 100.
float BoostPercent(const GameSkillData* skill) {
    return skill ? HelicopterBoostSkill::GetBoostPercent(skill->Level) : 1;
}
}  // namespace

void Helicopter::Describe(Fields& fields) {
    fields("textColor", _textColor)("critColor", _textCritColor)("buffColor", _textAttackBuffColor);
    fields("levelUp", _feedbacks)("speedUp", _speedUpFeedback)("speedDown", _disableSpeedUpFeedback);
    fields("attackUp", _attackUpFeedback)("attackDown", _disableAttackUpFeedback)("smoke", _smokeParticlesContainer);
}

// The order matters. `_attack->Init` finds the guns, so `PowerGun()` is usable only after it. The
// generators must be in place before `OnSetTarget` and `OnSetLevel`, because the attack component
// copies them into the guns there, and a copy taken earlier would be empty.
void Helicopter::OnInit() {
    _movement = GetComponent<HelicopterMovement>();
    _attack = GetComponent<HelicopterAttack>();
    _attack->Init();
    _attack->GeneratorSimpleFarmInfo = [this] { return GenerateSimpleFarmInfo(); };
    _attack->GeneratorPowerFarmInfo = [this] { return GeneratePowerFarmInfo(); };
    _attack->PowerGun()->GetterRocketCount = [this] { return GenerateRocketCount(); };
    _attack->OnApplyHit.Connect(this, [this](const SendFarmInfo& hit) { AddExp(hit.Exp); });
    UI::ShowWindow<HelicopterWindow>(this);
    G::GetLevel()->Environment()->OnChange.Connect(this, &Helicopter::ChangeSmokeParticles);
    ChangeSmokeParticles();
}

// `OnInit` also calls this directly, as the event reports only later changes. The old smoke is
// destroyed first, so that two kinds never show together.
void Helicopter::ChangeSmokeParticles() {
    if (_smokeParticle) _smokeParticle->Destroy();
    _smokeParticle =
        Assets::Create(SmokePath(G::GetLevel()->Environment()->Current()->Type()), _smokeParticlesContainer);
}

void Helicopter::OnSetTarget() {
    _movement->Init(Target());
    _attack->SetTarget(Target());
}

// `SetConf` comes before `SyncTiming`, since `ShootingTime` multiplies the rocket count that
// `SetConf` stores.
void Helicopter::OnSetLevel() {
    _levelConf = HelicopterBalance::Conf(static_cast<uint32_t>(GetLevel()));
    _attack->SetConf(_levelConf);
    SyncAttackSpeed();
    _movement->SyncTiming(GetPowerGunShootDelay(), _attack->PowerGun()->ShootingTime());
}

void Helicopter::SyncAttackSpeed() {
    _attack->SetSimpleGunShootRate(SIMPLE_SHOOT_DELAY / AttackSpeedMultiplier());
    _attack->SetPowerGunShootRate(GetPowerGunShootDelay());
}

void Helicopter::Update() {
    if (!Target()) return;
    _movement->Tick(Time::Delta());
    TryFarm();
}

void Helicopter::Farm() {
    _attack->Tick(Time::Delta());
}
Vec3 Helicopter::Position() const {
    return _movement->Position();
}
float Helicopter::RocketTimerProgress() const {
    return _attack->PowerGun()->TimerProgress();
}

// The base class goes first, because `SyncAttackSpeed` reads the multiplier that it updates.
void Helicopter::AddAttackSpeedMultiplier(float value) {
    BaseFarmer::AddAttackSpeedMultiplier(value);
    SyncAttackSpeed();
}

void Helicopter::RemoveAttackSpeedMultiplier(float value) {
    BaseFarmer::RemoveAttackSpeedMultiplier(value);
    SyncAttackSpeed();
}

// Bonuses add up and do not multiply: two of 0.5 give 2, and removing one leaves 1.5. The views
// change only when the value crosses 1, so the second bonus replays nothing. Snapping to 1 clears
// the rounding error that repeated adding and subtracting leaves, which could otherwise keep the
// buff's look on after the last bonus ends.
void Helicopter::AddAttackMultiplier(float value) {
    const bool wasBoosted = _attackMultiplier > 1;
    _attackMultiplier += value;
    if (std::abs(_attackMultiplier - 1) < 1e-4f) _attackMultiplier = 1;
    if (!wasBoosted && _attackMultiplier > 1) EnableAttackUpView();
    if (wasBoosted && _attackMultiplier <= 1) DisableAttackUpView();
}

void Helicopter::OnLevelUp() {
    _feedbacks->Play();
}
void Helicopter::EnableSpeedUpView() {
    _speedUpFeedback->Play();
}
void Helicopter::DisableSpeedUpView() {
    _disableSpeedUpFeedback->Play();
}
void Helicopter::EnableAttackUpView() {
    _attackUpFeedback->Play();
}
void Helicopter::DisableAttackUpView() {
    _disableAttackUpFeedback->Play();
}

// Cost follows the experience level and regeneration the unit's level. A cost of 100 at 20 a
// second gives 5 seconds.
float Helicopter::GetPowerGunShootDelay() const {
    return HelicopterBalance::GetManaCost(ExpLevel()) /
           HelicopterBalance::GetManaRegen(static_cast<uint32_t>(GetLevel()));
}

// How many machine gun shots fit into one filling of the energy: 5 seconds at 0.4 each give 12. It
// is at least 1, as other methods divide by it.
float Helicopter::BulletsPerSalvo() const {
    return std::max(std::floor(GetPowerGunShootDelay() / SIMPLE_SHOOT_DELAY), 1.f);
}

// A tenth of the power attack's strength, spread over the bullets of one filling. With a strength
// of 1200 and 12 bullets, each deals 10.
float Helicopter::GetDamageForSimpleBullet() const {
    return HelicopterBalance::PowerAttackStrength(ExpLevel(), 1) * 0.1f / BulletsPerSalvo();
}

int Helicopter::GetBaseRocketCount() const {
    return HelicopterBalance::PowerGunRocketCount(static_cast<uint32_t>(GetLevel()));
}

// The skill's random count replaces the level's own count and is not added to it.
int Helicopter::GenerateRocketCount() const {
    const GameSkillData* skill = TryGetSkillData(EnumSkillType::MULTIPLY_ROCKET_COUNT);
    return skill ? MultiplyRocketCount::RandomizeRocketCount(skill->Level) : GetBaseRocketCount();
}

// Experience is shared out like damage: 12 bullets bring 1 point between them, while each rocket's
// hit starts from `EXP_FOR_POWER_ATTACK`.
AttackData Helicopter::CreateBaseSimpleAttackData() const {
    const float boost = std::max(BoostPercent(TryGetSkillData(EnumSkillType::HELICOPTER_BOOST)) / 100, 1.f);
    return {GetDamageForSimpleBullet() * boost, 1 / BulletsPerSalvo(), FarmType::DEFAULT};
}

AttackData Helicopter::CreateBasePowerAttackData() const {
    const float boost = 1 + BoostPercent(G::GetPlayer().TryGetSkillData(EnumSkillType::HELICOPTER_BOOST)) / 100;
    const float spellPower = ArcanePower::GetSpellPower(GetSkillLevel(EnumSkillType::ARCANE_POWER));
    return {boost * HelicopterBalance::PowerAttackStrength(ExpLevel(), spellPower), EXP_FOR_POWER_ATTACK,
            FarmType::DEFAULT};
}

// The buff colour wins over the critical one, but a critical hit keeps its larger text.
TextData Helicopter::GetSimpleFarmTextData(const AttackData& attack) const {
    TextData text = attack.DamageType == FarmType::DEFAULT ? TextData{150, 0, _textColor, 60, 0.6f}
                                                           : TextData{200, 2, _textCritColor, 77, 1.2f};
    if (_attackMultiplier > 1) text.Color = _textAttackBuffColor;
    return text;
}

SendFarmInfo Helicopter::NewHit(const AttackData& attack) const {
    SendFarmInfo hit;
    hit.Dealer = Object();
    hit.Type = attack.DamageType;
    hit.Exp = attack.Exp;
    return hit;
}

SendFarmInfo Helicopter::GenerateSimpleFarmInfo() const {
    const AttackData attack = CreateBaseSimpleAttackData();
    SendFarmInfo hit = NewHit(attack);
    hit.Strength = attack.Strength * _attackMultiplier;
    hit.TextData = GetSimpleFarmTextData(attack);
    return hit;
}

// Skills are applied before `NewHit`, so that the hit carries the type and experience they leave.
// Strength is saturated to the `int32_t` range before the multiplier and the half: 1000 with a
// multiplier of 1.5 gives 750.
SendFarmInfo Helicopter::GeneratePowerFarmInfo() const {
    AttackData attack = CreateBasePowerAttackData();
    ApplyAttackSkills(attack);
    SendFarmInfo hit = NewHit(attack);
    hit.FeedbackIntensity = 1.4f;
    hit.Strength = _attackMultiplier * static_cast<float>(Saturate<int32_t>(attack.Strength)) * 0.5f;
    hit.TextData = {200, 2, _attackMultiplier > 1 ? _textAttackBuffColor : _textColor, 70, 1.65f};
    return hit;
}

// Adds the two guns' rates: a bullet of 10 every 0.4 seconds is 25, and a power attack of 1200
// every 5 seconds is 240, together 265. The attack multiplier is left out.
float Helicopter::DamagePerSecond() const {
    return GetDamageForSimpleBullet() / SIMPLE_SHOOT_DELAY +
           CreateBasePowerAttackData().Strength / GetPowerGunShootDelay();
}
