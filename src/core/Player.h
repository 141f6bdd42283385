// The player's army, one group for each kind of unit, with the skills and skill points that go with it.
#pragma once

#include <memory>
#include <vector>

#include "battle/skills/GameSkillData.h"
#include "engine/scene/Event.h"
#include "engine/tasks/Routine.h"

enum class CameraTypeEnum;
enum class EnumClickerType : int32_t;
enum class EnumConsumable : int32_t;
class BaseFarmer;
class PlayerBonuses;
struct ConfFarm;
struct ConfFarmsContainer;
struct SkillPointScaler;

class Player : public Tracked {
public:
    // A hit's coins have been credited.
    Event<> OnChangeCoins;
    // These two are raised when a kind gets its first group; the second carries the kind's camera grade.
    Event<BaseFarmer*> OnAddClicker;
    Event<int> OnChangeGrade;

    Player();
    ~Player() override;
    void Init();
    void DeInit();
    void SaveState();

    Routine SpawnClickersFromSave();
    // One bought level. A kind's first group is there on return, so the next purchase is always a level-up.
    BaseFarmer* AddOrUpdateClicker(EnumClickerType type);
    BaseFarmer* AddClicker(EnumClickerType type, int level, float exp, std::vector<GameSkillData> skills,
                           const SkillPointScaler& expScaler);
    // The group that follows this one's level: the tap weapon follows the soldiers.
    BaseFarmer* GetAssignedClicker(const BaseFarmer* group) const;
    void TryUpdateAssignedClickers(const BaseFarmer* group);

    // Credits one hit, except during a challenge.
    void AddEarnedCoins(double infoLoot);
    // The same at any time.
    void CreditCoins(double amount);

    PlayerBonuses& Bonuses() const { return *_bonuses; }

    bool HasFarmer(EnumClickerType type) const { return TryGetClicker(type) != nullptr; }
    // Null when the kind is not owned.
    BaseFarmer* TryGetClicker(EnumClickerType type) const;
    // Both in the order in which they were bought.
    std::vector<BaseFarmer*> AllClickers() const;
    const std::vector<EnumClickerType>& GetFarmerTypes() const { return _farmerTypes; }
    const ConfFarm* GetConfFarmFromType(EnumClickerType type) const;

    // These throw when the kind is not owned.
    BaseFarmer& GetClicker(EnumClickerType type) const;
    int GetFarmerLevel(EnumClickerType type) const;
    int GetExpFarmerLevel(EnumClickerType type) const;
    float GetFarmerExp(EnumClickerType type) const;
    uint32_t GetSpellbookLevel(EnumClickerType type) const;
    void IncSpellBookFarmerLevel(EnumClickerType type);

    // The number of units on the field.
    uint32_t GetPlayerPower() const;
    float GetDamagePerSecond() const;
    static bool HasExp(EnumClickerType type);
    static bool HasSoldiersMerging();
    static bool HasTanksMerging();

    // A kind's grade is the camera that has room for it.
    static CameraTypeEnum GetGradeFromType(EnumClickerType type);
    CameraTypeEnum GetMaxGrade() const;
    uint32_t GetIntGrade() const { return static_cast<uint32_t>(GetMaxGrade()); }
    // The kind's place among those that the market sells, from 1; -1 for the tap weapon.
    static int GetIntFarmerGrade(EnumClickerType type);
    // Only ever moves the camera to a higher grade.
    static void ActivateCameraByGrade(CameraTypeEnum grade);

    uint64_t GetTotalSkillPoints(EnumClickerType type) const;
    uint64_t GetRemainingSkillPoints(EnumClickerType type) const;
    static uint64_t GetWastedSkillPointsFor(const BaseFarmer* group);
    uint64_t GetTotalConsumableItem(EnumConsumable consumable) const;
    uint64_t GetRemainingConsumableItem(EnumConsumable consumable) const;

    // The skills of the whole army, which the lab raises.
    const std::vector<GameSkillData>& AllSkills() const { return _skills; }
    const GameSkillData* TryGetSkillData(EnumSkillType type) const { return FindSkill(_skills, type); }
    // 0 for a skill that the player lacks.
    uint32_t GetSkillLevel(EnumSkillType type) const;
    void SetSkillLevel(EnumSkillType type, int level);

private:
    // A kind's first level, as the market sells it.
    BaseFarmer* AddAtFirstLevel(EnumClickerType type, float exp, std::vector<GameSkillData> skills,
                                const SkillPointScaler& expScaler);
    const std::string& TemplatePathOf(EnumClickerType type) const;
    BaseFarmer* SpawnClicker(EnumClickerType type) const;

    std::vector<Ref<BaseFarmer>> _clickers;
    std::vector<EnumClickerType> _farmerTypes;
    std::vector<GameSkillData> _skills;
    const ConfFarmsContainer& _farmsConf;
    std::unique_ptr<PlayerBonuses> _bonuses;
    Subscriptions _subscriptions;
};
