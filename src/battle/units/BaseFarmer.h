// What the groups of every kind of unit share: level, experience, skills, speed and target.
// The roster sets one up in this order: Init, SetLevel, SetExp, SetSkills, SetExpScaler, SetTarget.
#pragma once

#include "battle/skills/GameSkillData.h"
#include "engine/scene/Component.h"
#include "foundation/records/data/DataArmy.h"

class MainFarmPoint;
struct AttackData;

class BaseFarmer : public Component {
public:
    void Init(EnumClickerType type);
    EnumClickerType Type() const { return _type; }

    Ref<MainFarmPoint> Target() const { return _target; }
    void SetTarget(MainFarmPoint* point);

    // The level that was bought.
    int GetLevel() const { return _level; }
    void SetLevel(int level);
    void IncLevel();
    void SubLevel() { SetLevel(_level - 1); }

    float Exp() const { return _exp; }
    int ExpLevel() const;
    void SetExp(float exp) { _exp = exp; }
    void AddExp(float exp);

    // The spell book.
    const SkillPointScaler& PointsScaler() const { return _pointsScaler; }
    void SetExpScaler(const SkillPointScaler& scaler) { _pointsScaler = scaler; }
    void IncSkillPointsScalerLevel() { ++_pointsScaler.level; }

    // In the order in which they apply.
    const std::vector<GameSkillData>& Skills() const { return _skills; }
    void SetSkills(std::vector<GameSkillData> skills);
    // Null when the group lacks the skill.
    const GameSkillData* TryGetSkillData(EnumSkillType type) const { return FindSkill(_skills, type); }
    // 0 when the group lacks the skill.
    uint32_t GetSkillLevel(EnumSkillType type) const;
    void SetSkillLevel(EnumSkillType type, uint32_t level);
    void IncSkillLevel(EnumSkillType type);
    void IncSkillLevel(uint32_t id);
    void ApplyAttackSkills(AttackData& info) const;

    // Attacks once, unless the level's current target cannot be hurt.
    bool TryFarm();

    // A bonus adds its factor less 1, and takes the same away when it ends.
    float AttackSpeedMultiplier() const { return _attackSpeedMultiplier; }
    virtual void AddAttackSpeedMultiplier(float value);
    virtual void RemoveAttackSpeedMultiplier(float value);
    virtual void AddAttackMultiplier(float value) = 0;
    virtual void RemoveAttackMultiplier(float value) = 0;

    virtual uint32_t SoldiersCount() const = 0;
    virtual float DamagePerSecond() const = 0;
    virtual float Power() const { return 0; }
    virtual void OnLoadFromSave() {}

protected:
    virtual void OnInit() = 0;
    virtual void OnSetTarget() = 0;
    virtual void OnSetLevel() = 0;
    // Before the level rises.
    virtual void OnLevelUp() = 0;
    virtual void Farm() = 0;
    virtual void EnableSpeedUpView() = 0;
    virtual void DisableSpeedUpView() = 0;
    virtual void EnableAttackUpView() = 0;
    virtual void DisableAttackUpView() = 0;

private:
    EnumClickerType _type = EnumClickerType::SIMPLE;
    int _level = 0;
    float _exp = 0;
    float _attackSpeedMultiplier = 1;
    Ref<MainFarmPoint> _target;
    std::vector<GameSkillData> _skills;
    SkillPointScaler _pointsScaler;
};
