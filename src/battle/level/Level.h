// The root of the battle: it starts the level's parts in order and hands them to one another.
#pragma once

#include "engine/scene/Component.h"
#include "services/remote/IRemoteListener.h"

class AirStrikeLauncher;
class AirSupport;
class Bank;
class BaseChallengeMode;
class CityLocation;
class EnvironmentChanger;
class HangarBase;
class HangarView;
class MainFarmPoint;
class Player;
class TicketButtonWindow;
class TicketGenerator;
class WaiterItemInInventory;
namespace Lightning {
class LightningShoot;
}

class Level : public Component, public IRemoteListener {
public:
    Level();
    ~Level() override;

    Routine Init(Player& player);
    bool IsReady() const { return _isReady; }
    void SaveState() const;

    Ref<MainFarmPoint> MainFarm() const { return _mainFarm; }
    Ref<AirStrikeLauncher> AirStrike() const { return _airStrike; }
    Ref<EnvironmentChanger> Environment() const { return _environment; }
    Ref<AirSupport> GetAirSupport() const { return _airSupport; }
    Ref<Lightning::LightningShoot> GetLightning() const { return _lightning; }
    // The challenge mode in use, whether or not a run is going on.
    Ref<BaseChallengeMode> Challenge() const { return _challenges.at(_activeChallengeIndex); }
    bool IsChallengeRunning() const;
    TicketGenerator& Tickets() const { return *_ticketGenerator; }
    // What every dealer aims at: the challenge's target during a run, else the boss.
    Ref<MainFarmPoint> CurrentTarget() const;

    SceneObject* SpawnClickersPoint() const { return _spawnClickersPoint; }
    SceneObject* BankLocationCameraTarget() const { return _bankLocationCameraTarget; }
    SceneObject* MergingAreaParent() const { return _mergingAreaParent; }
    // Where the hangar stands; each location moves its own hangar scenery here.
    SceneObject* HangarPoint() const { return _hangarPoint; }
    Ref<HangarView> GetHangarView() const { return _hangarView; }
    // Null until the player owns it.
    HangarBase* Hangar() const { return _hangar.get(); }
    // Builds the hangar of the session's kind, now or when the player comes to own it.
    void WaitMomentForInitHangar();
    SceneObject* GetPlayerTransform() const { return Object(); }

    // The crack in the ground that a boss leaves when it lands.
    SceneObject* EnvironmentAfterFalling() const { return _environmentAfterFalling; }
    void EnableFault() { _environmentAfterFalling->SetActive(true); }
    void DisableFault() { _environmentAfterFalling->SetActive(false); }

    Ref<CityLocation> City() const { return _cityLocation; }
    // There once the level is ready, whether or not the player has won it.
    Bank& GetBank() const { return *_bank; }
    static bool HasBank();

    std::vector<std::string> RemoteKeys() const override { return {"ChallengeMode"}; }
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;
    void OnDestroy() override;
    void InitHangar();

    Ref<MainFarmPoint> _mainFarm;
    Ref<EnvironmentChanger> _environment;
    Ref<AirStrikeLauncher> _airStrike;
    Ref<AirSupport> _airSupport;
    Ref<Lightning::LightningShoot> _lightning;
    Ref<SceneObject> _environmentAfterFalling;
    Ref<SceneObject> _spawnClickersPoint;
    Ref<SceneObject> _bankLocationCameraTarget;
    Ref<SceneObject> _mergingAreaParent;
    Ref<SceneObject> _hangarPoint;
    Ref<HangarView> _hangarView;
    std::unique_ptr<HangarBase> _hangar;
    std::unique_ptr<WaiterItemInInventory> _hangarItemWaiter;
    Ref<CityLocation> _cityLocation;
    std::unique_ptr<Bank> _bank;

    std::vector<Ref<BaseChallengeMode>> _challenges;
    std::unique_ptr<TicketGenerator> _ticketGenerator;
    Ref<TicketButtonWindow> _ticketButton;
    size_t _activeChallengeIndex = 0;
    bool _isReady = false;
};
