// The root of the game. It starts everything in order, ticks the session, and saves; features reach each other through
// it.
#pragma once

#include <functional>

#include "foundation/scene/Singleton.h"

class Configs;
class GameData;
class ILoader;
class Level;
class Player;
class RemoteData;
class Session;
class TimeRewards;

class G : public Singleton<G> {
public:
    // Real seconds between the saves that guard against a crash.
    static constexpr float AUTOSAVE_INTERVAL = 30;

    G();
    ~G() override;

    static Configs& GetConfigs();
    static TimeRewards& GetTimeRewards();
    static RemoteData& Remote();
    // These two are empty until start-up has made them.
    static Ref<Session> GetSession();
    static Ref<Level> GetLevel();
    static Player& GetPlayer();

    // For a feature that takes its cost before it pays its prize: a save in between would keep only the cost.
    // The autosave waits while `isUnpaid` answers true, for as long as `owner` lives.
    static void PostponeAutosaveWhile(const Tracked* owner, std::function<bool()> isUnpaid);
    // The last chance to pay what is owed: raised at quit, before the save. A handler that fails does not stop it.
    static Event<>& OnSettleUp();

    // Writes the persistent records, as they stand, to the save file.
    bool SaveGameState();
    // Brings the records up to date first. Does nothing while a level loads.
    void UpdateSaveState();

private:
    void Awake() override;
    void Update() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override;

    Routine Launch();
    Routine Init(ILoader& loader);
    static void LoadConfigs();
    static void LoadGameSettings();
    void LoadGameState();
    Routine Autosave();
    bool HasSession() const;

    Ref<Session> _session;
    std::unique_ptr<GameData> _gameData;
};
