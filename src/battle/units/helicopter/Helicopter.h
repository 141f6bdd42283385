// The helicopter: a light machine gun, and a salvo of rockets each time its energy fills. Its hits earn the experience
// that makes it stronger.
#pragma once

#include "battle/target/FarmInfo.h"
#include "battle/units/BaseFarmer.h"
#include "foundation/records/conf/ConfUnitLevels.h"

class FeedbackPlayer;
class HelicopterAttack;
class HelicopterMovement;

class Helicopter : public BaseFarmer {
public:
    static constexpr float EXP_FOR_POWER_ATTACK = 10;
    static constexpr float SIMPLE_SHOOT_DELAY = 0.4f;

    // Of the aircraft; the group itself stays at the origin.
    Vec3 Position() const;
    float RocketTimerProgress() const;
    // The dust that the rotor raises.
    void SetSmokeEffectState(bool isVisible) { _smokeParticlesContainer->SetActive(isVisible); }

    SendFarmInfo GenerateSimpleFarmInfo() const;
    SendFarmInfo GeneratePowerFarmInfo() const;
    int GenerateRocketCount() const;
    int GetBaseRocketCount() const;
    // The seconds that the energy takes to fill.
    float GetPowerGunShootDelay() const;
    float GetDamageForSimpleBullet() const;

    void AddAttackSpeedMultiplier(float value) override;
    void RemoveAttackSpeedMultiplier(float value) override;
    void AddAttackMultiplier(float value) override;
    void RemoveAttackMultiplier(float value) override { AddAttackMultiplier(-value); }
    uint32_t SoldiersCount() const override { return 1; }
    float DamagePerSecond() const override;

private:
    void Describe(Fields& fields) override;
    void Update() override;
    void OnInit() override;
    void OnSetTarget() override;
    void OnSetLevel() override;
    void OnLevelUp() override;
    void Farm() override;
    void EnableSpeedUpView() override;
    void DisableSpeedUpView() override;
    void EnableAttackUpView() override;
    void DisableAttackUpView() override;

    void ChangeSmokeParticles();
    void SyncAttackSpeed();
    float BulletsPerSalvo() const;
    AttackData CreateBaseSimpleAttackData() const;
    AttackData CreateBasePowerAttackData() const;
    TextData GetSimpleFarmTextData(const AttackData& attack) const;
    SendFarmInfo NewHit(const AttackData& attack) const;

    Ref<FeedbackPlayer> _feedbacks;
    Color _textColor, _textCritColor, _textAttackBuffColor;
    Ref<FeedbackPlayer> _speedUpFeedback, _disableSpeedUpFeedback, _attackUpFeedback, _disableAttackUpFeedback;
    Ref<SceneObject> _smokeParticlesContainer;

    Ref<HelicopterMovement> _movement;
    Ref<HelicopterAttack> _attack;
    ConfHelicopterLevel _levelConf;
    float _attackMultiplier = 1;
    Ref<SceneObject> _smokeParticle;
};
