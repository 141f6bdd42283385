// The boss as the dealers see it: it turns hits into coins and lost hit points, and gains a level each time it falls.
// A challenge's target is one that is never initialised, so it reports hits and never dies.
#pragma once

#include "battle/target/FarmInfo.h"
#include "engine/scene/Component.h"

enum class EnumBoss : int32_t;
class BaseFarmPointView;
class MainFarmerHpWindow;
struct ConfMainFarmLootLevel;
struct ConfMainFarmLootProgression;
struct ConfMainFarmPoint;
struct ConfMainFarmPoints;

class MainFarmPoint : public Component {
public:
    Event<const ResultFarmInfo&> OnApplyFarm;
    // The moment that the hit points run out.
    Event<EnumBoss> OnEmptyHP;
    // When the killed boss's view has finished dying.
    Event<EnumBoss> OnDeath;

    void Init();
    void SaveState() const;

    // Every hit pays in full, overkill too; it hurts only while `CanGetDamage`.
    void TakeFarmInfo(const SendFarmInfo& info);
    bool CanGetDamage() const { return _canGetDamage; }
    // A challenge puts the boss aside with these.
    void Enable();
    void Disable();
    // Drops the loot and raises the level.
    void OnDied();

    // The number of bosses killed.
    int GetLevel() const { return _level; }
    float CurrentHp() const { return _currentHp; }
    float MaxHp() const;
    float HealthPercent() const { return _currentHp / MaxHp(); }
    float NormalizedHp() const { return HealthPercent(); }
    float GetCurrentHealth() const { return _currentHp; }
    float HealthCountFromPercent(float share) const { return Clamp01(share) * MaxHp(); }

    // Null before the first view.
    const ConfMainFarmPoint* Conf() const { return _conf; }
    const ConfMainFarmLootLevel* LootConf() const { return _lootConf; }
    void UpdateConf() { _conf = ConfForCurrent(); }

    // Shows the location's current boss. The very first boss always lands.
    void CreateView(bool withAnimation);
    // Replaces a living view with a fresh one.
    void ResetView();
    bool HasView() const { return _farmPointView != nullptr; }
    BaseFarmPointView* View() const { return _farmPointView; }
    // Dealers spread their hits over this.
    float Radius() const;
    SceneObject* CameraTarget() const { return _cameraTarget; }

private:
    void ChangeHp(float damage);
    void ChangeView();
    void OnViewShown();
    bool HasLivingView() const;
    const ConfMainFarmPoint* ConfForCurrent() const;
    const ConfMainFarmLootLevel* LootFromLevel(int level) const;

    const ConfMainFarmPoints* _mainFarmPointsConf = nullptr;
    const ConfMainFarmLootProgression* _lootProgression = nullptr;
    const ConfMainFarmPoint* _conf = nullptr;
    const ConfMainFarmLootLevel* _lootConf = nullptr;
    Ref<BaseFarmPointView> _farmPointView;
    Ref<MainFarmerHpWindow> _hpWindow;
    Ref<SceneObject> _cameraTarget;
    float _currentHp = 0;
    int _level = 0;
    bool _canGetDamage = false;
    bool _isInitialized = false;
};
