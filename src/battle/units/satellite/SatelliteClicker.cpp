/*
 * The timer counts down to a sweep and stands still while one is running, so the delay lies
 * between the end of one sweep and the start of the next. Sweep fixes its duration, damage and
 * number of lasers at the start, then advances the beams every frame and deals damage at each
 * half-second mark. Each hit goes to the target through LaserAttack, which also adds its
 * experience.
 */
#include "battle/units/satellite/SatelliteClicker.h"

#include <span>

#include "battle/balance/UnitBalance.h"
#include "battle/skills/SatelliteSkills.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/satellite/SatelliteLaser.h"
#include "engine/math/Random.h"
#include "ui/framework/UI.h"
#include "ui/units/ChargeWindows.h"

void SatelliteClicker::Describe(Fields& fields) {
    fields("lasers", _lasers)("textColor", _textColor)("buffColor", _textAttackBuffColor);
}

void SatelliteClicker::OnInit() {
    for (const Ref<SatelliteLaser>& laser : _lasers) laser->Hide();
    UI::ShowWindow<SatelliteWindow>(this);
}

void SatelliteClicker::SyncConf() {
    _levelConf = SatelliteBalance::Conf(static_cast<uint32_t>(GetLevel()));
    SetDelayAroundAttacks(_levelConf.attackRate);
}

void SatelliteClicker::Update() {
    // There is no timer until SyncConf has set the delay.
    if (!_attackTimer) return;
    if (_attackTimer->IsCompleted()) {
        Attack();
        _attackTimer->Reset();
    } else if (!_isAttacking) {
        _attackTimer->Tick(Time::Delta());
    }
}

Routine SatelliteClicker::Sweep() {
    _isAttacking = true;
    const float duration = GetDuration();
    const float warm = GetAdditionalDamageScaler();
    // The number of ticks that the warming is spread over: a sweep of 5 seconds has 10.
    const float allTicks = std::floor(duration / ATTACK_INTERVAL);
    float width = 1;
    float damage = GetDamage(duration, width);

    const GameSkillData* twin = TryGetSkillData(EnumSkillType::DOUBLE_LASER_CHANCE);
    const bool isDouble = twin && Random::Range(0.f, 1.f) < SatelliteDoubleLaserChanceSkill::GetChance(twin->Level);
    _activeLasers = isDouble ? 2 : 1;
    // Two beams at 0.6 each deal 1.2 times the damage of one.
    if (isDouble) damage *= 0.6f;
    // Needs at least as many lasers in the list as are active, as a span can't be cut longer than
    // it is.
    const std::span lasers = std::span(_lasers).first(_activeLasers);
    for (const auto& laser : lasers) {
        laser->SetScale(width / 2);
        laser->PlayStartFeedbacks();
    }

    for (float time = 0, ticks = 0; time < duration;) {
        for (const auto& laser : lasers) laser->SetPercent(time / duration);
        time += Time::Delta();
        // At most one tick a frame; after a long frame, the following frames catch up.
        if (std::floor(time / ATTACK_INTERVAL) > ticks) {
            // With 10 ticks and a warm factor of 2, the fifth deals 1.5 times the damage and the
            // tenth twice. The tick is counted even if TryFarm then refuses.
            const float warmed = damage * Lerp(1.f, warm, ++ticks / allTicks);
            if (TryFarm())
                for (const auto& laser : lasers) LaserAttack(warmed, laser->Position());
        }
        co_await NextFrame();
    }
    for (const auto& laser : lasers) laser->PlayStopFeedbacks();
    _isAttacking = false;
}

float SatelliteClicker::GetDuration() const {
    return _levelConf.attackDuration +
           SatelliteDurationBustSkill::GetDuration(GetSkillLevel(EnumSkillType::DURATION_BUST));
}

float SatelliteClicker::GetDamage(float duration, float& multiplier) const {
    multiplier = SatelliteLaserWidthSkill::GetScaler(GetSkillLevel(EnumSkillType::LASER_WIDTH));
    // Spreads the power over the ticks: 100 over 5 seconds is 10 a tick, before the width. A
    // longer sweep therefore has more but weaker ticks, and the same total.
    return std::trunc(_levelConf.attackPower) / (duration / ATTACK_INTERVAL) * multiplier;
}

float SatelliteClicker::GetAdditionalDamageScaler() const {
    return SatelliteWarmingTimeSkill::GetScaler(GetSkillLevel(EnumSkillType::WARMING_TIME));
}

void SatelliteClicker::LaserAttack(float damage, Vec3 position) {
    const SendFarmInfo hit = GeneratePowerFarmInfo(damage, position);
    Target()->TakeFarmInfo(hit);
    AddExp(hit.Exp);
}

// Called once for each beam at a tick. With one beam the offset stays 0, as 5 % 5 is 0; with two
// it alternates between 5 and 0.
SendFarmInfo SatelliteClicker::GeneratePowerFarmInfo(float strength, Vec3 position) {
    // Keeps the numbers of two beams apart.
    _yOffset = (_yOffset + 5) % (5 * _activeLasers);
    SendFarmInfo hit;
    hit.Dealer = Object();
    hit.FeedbackIntensity = 1;
    hit.Strength = strength;
    hit.Exp = 1;
    if (Target())
        hit.LocalPosition =
            Target()->Object()->InverseTransformPoint(position + UP_AXIS * static_cast<float>(_yOffset));
    hit.TextData = {200, 3, _attackMultiplier > 1 ? _textAttackBuffColor : _textColor, 69, 1.2f};
    return hit;
}

float SatelliteClicker::DamagePerSecond() const {
    // The cycle is sweep plus delay: a power of 100, a sweep of 5 seconds and a delay of 15 give
    // 5. Skills are left out.
    return _levelConf.attackPower / (_levelConf.attackDuration + _levelConf.attackRate);
}
