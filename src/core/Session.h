// One run of the game: it owns the player's roster, the level and the features' models, and ticks them.
#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Component.h"

enum class EnumUpgradeTanksType : int32_t;
class AdsTimer;
class AirStrikeBonus;
class AssetReleaseScheduler;
class DailyOffer;
class GameMarket;
class Level;
class Player;
class RateUsTimer;
class RewardBonus;
class TutorialManager;
class WheelOfFortune;
enum class EnumConsumable : int32_t;

enum class EnumLevelResult { WIN, FAIL };

class Session : public Component {
public:
    // An air strike is offered by a reward button, or is a bonus with a cooldown.
    enum class EnumAirStrikeType { DEFAULT, BONUS };

    Session();
    ~Session() override;

    static Session* Create();
    void Init();
    Routine CreateLevel();
    // Brings up the interface once the boss has landed.
    void StartGame();
    // The market, the location strip and the health bar, which a new player gets after the first dialogue.
    void ShowBattleHud() const;
    void Tick();

    Player& GetPlayer() const;
    Ref<Level> GetLevel() const { return _level; }
    GameMarket* Market() const { return _market.get(); }
    AirStrikeBonus* GetAirStrikeBonus() const { return _airStrikeBonus.get(); }
    AdsTimer* GetAdsTimer() const;
    // These two are null until the first level is ready.
    RateUsTimer* GetRateUsTimer() const { return _rateUsTimer.get(); }
    DailyOffer* GetDailyOffer() const { return _dailyOffer.get(); }
    // Null until the remote values have arrived.
    WheelOfFortune* GetWheelOfFortune() const { return _wheelOfFortune.get(); }
    SceneObject* LevelHolder() const { return _levelHolder; }
    AssetReleaseScheduler& ReleaseScheduler() const { return *_releaseScheduler; }
    // False while a level loads, when the army and the boss are not yet what the save says.
    bool IsLevelReady() const;
    // Copies the army, the boss and the level into the persistent records, if the level is ready.
    void SaveState();

    void SkipLevel();
    // Hides every window, builds the level afresh and brings the interface back.
    void BuildLevel();
    void Restart() { BuildLevel(); }
    void OnLevelEndedHandler(EnumLevelResult result);

    // The coins that the end-of-level window shows.
    int EarnedCoins() const { return _earnedCoins; }
    void AddEarnedCoins(int amount);
    void MultiplyEarnedCoins(int multiplier);
    // Adds them to the coins and starts the count again.
    void SaveEarnedCoins();

    // Whether the player has a use for it yet. The second takes the id of its config.
    static bool IsExploredItem(EnumConsumable item);
    static bool IsUnlockedItem(uint32_t protoId);
    // Grants a consumable, a bonus or a unique item by the id of its config.
    void ApplyItem(uint32_t id, uint32_t amount);

    // The remote switches.
    int ShootType() const { return _shootType; }
    void SetShootType(int type) { _shootType = type; }
    EnumUpgradeTanksType UpgradeTanksType() const { return _upgradeTanksType; }
    void SetUpgradeTanksType(EnumUpgradeTanksType type);
    // `reduce` is the seconds that a video takes off the cooldown.
    void SetAirStrikeType(EnumAirStrikeType type, int64_t cooldown, int64_t reduce);

private:
    Routine Rebuild();
    Routine LoadLevel();
    Routine LoadLevelContent();
    Task<Level*> CreateLevelById(uint32_t id);
    void TryClear();
    Routine ShowStartUI();
    void ShowUI();
    void InitWheelOfFortune();
    void OnPlayerChangeGrade(int grade);
    void TryShowRewards() const;

    std::unique_ptr<Player> _player;
    std::unique_ptr<AssetReleaseScheduler> _releaseScheduler;
    std::unique_ptr<GameMarket> _market;
    std::unique_ptr<RewardBonus> _rewardBonus;
    std::unique_ptr<AirStrikeBonus> _airStrikeBonus;
    std::unique_ptr<TutorialManager> _tutorials;
    std::unique_ptr<DailyOffer> _dailyOffer;
    std::unique_ptr<WheelOfFortune> _wheelOfFortune;
    std::unique_ptr<RateUsTimer> _rateUsTimer;
    Ref<Level> _level;
    Ref<SceneObject> _levelHolder;
    RoutineHandle _building;
    RoutineHandle _startUI;
    bool _isStarted = false;
    int _earnedCoins = 0;
    // Both as the remote values set them, for every level built after they came.
    std::optional<EnumAirStrikeType> _airStrikeType;
    bool _hasTanksType = false;
    EnumUpgradeTanksType _upgradeTanksType{};
    int _shootType = 1;
    bool _initialized = false;
};
