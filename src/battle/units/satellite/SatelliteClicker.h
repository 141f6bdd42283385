// The satellite: it charges, then sweeps the field with a laser or two that hurt every half second.
#pragma once

#include "battle/target/FarmInfo.h"
#include "battle/units/BaseFarmer.h"
#include "battle/units/Recharge.h"
#include "foundation/records/conf/ConfUnitLevels.h"

class SatelliteLaser;

class SatelliteClicker : public BaseFarmer {
public:
    static constexpr float ATTACK_INTERVAL = 0.5f;

    float AttackTimerNormalized() const { return _attackTimer ? _attackTimer->Progress() : 0; }
    bool IsAttacking() const { return _isAttacking; }
    // Sweeps now, whatever the timer says.
    void Attack() { StartRoutine(Sweep()); }

    void SyncConf();
    void SetDelayAroundAttacks(float delay) { _attackTimer = Recharge(_attackTimer, delay); }
    void LaserAttack(float damage, Vec3 position);
    SendFarmInfo GeneratePowerFarmInfo(float strength, Vec3 position);
    float GetDuration() const;
    // Of one tick. `multiplier` is what the beam's width has added to it.
    float GetDamage(float duration, float& multiplier) const;
    // The factor that the damage has warmed up to by the end of a sweep.
    float GetAdditionalDamageScaler() const;

    // An attack bonus only colours the numbers.
    void AddAttackMultiplier(float value) override { _attackMultiplier += value; }
    void RemoveAttackMultiplier(float value) override { _attackMultiplier -= value; }
    uint32_t SoldiersCount() const override { return 1; }
    float DamagePerSecond() const override;

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnInit() override;
    void OnSetTarget() override {}
    void OnSetLevel() override { SyncConf(); }
    void OnLevelUp() override { SyncConf(); }
    void Farm() override {}
    void EnableSpeedUpView() override {}
    void DisableSpeedUpView() override {}
    void EnableAttackUpView() override {}
    void DisableAttackUpView() override {}
    Routine Sweep();

    std::vector<Ref<SatelliteLaser>> _lasers;
    Color _textColor;
    Color _textAttackBuffColor;

    ConfSatelliteLevel _levelConf;
    std::optional<Timer> _attackTimer;
    bool _isAttacking = false;
    float _attackMultiplier = 1;
    int _yOffset = 0;
    int _activeLasers = 1;
};
