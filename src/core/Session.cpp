/*
 * Builds and rebuilds the level around one lasting player, and ticks the features that surround
 * them. Init comes first and makes the player; CreateLevel or BuildLevel then saves the old level,
 * destroys it, clones the next and renews the features tied to it, and StartGame opens the
 * interface once the boss can be hit. Loading runs in coroutines across frames, so IsLevelReady
 * guards work that needs a finished level. Remote switches are remembered as well as applied, so
 * that later levels get them too.
 */
#include "core/Session.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/loot/LootConsumable.h"
#include "battle/loot/LootSpawner.h"
#include "battle/skills/SkillsSystem.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/settings/LevelSettings.h"
#include "core/state/DialogEventsData.h"
#include "core/state/GlobalTime.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/math/Saturate.h"
#include "engine/platform/EngineLog.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/pool/AssetReleaseScheduler.h"
#include "foundation/records/conf/ConfItems.h"
#include "progression/bonuses/AirStrikeBonus.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/bonuses/RewardBonus.h"
#include "progression/challenges/TicketGenerator.h"
#include "progression/lab/Lab.h"
#include "progression/market/GameMarket.h"
#include "progression/offers/DailyOffer.h"
#include "progression/tutorial/TutorialManager.h"
#include "progression/wheel/WheelOfFortune.h"
#include "services/ads/Ads.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/pacing/AdsTimer.h"
#include "services/pacing/RateUsTimer.h"
#include "ui/bonuses/BonusesUpgradeWindow.h"
#include "ui/bonuses/BonusesWindow.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/daily/RewardsWindow.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/hud/NewEnvironmentProgressionWindow.h"
#include "ui/hud/TargetWindows.h"
#include "ui/settings/SettingsWindows.h"

Session::Session() : _releaseScheduler(std::make_unique<AssetReleaseScheduler>()) {}
Session::~Session() = default;

Session* Session::Create() {
    return SceneObject::Create("Session")->AddComponent<Session>();
}

void Session::Init() {
    if (Save::GlobalTime().IsFirstEntry()) DirectAnalytics::Report("first_login");
    // Must precede the player, whose constructor asks SkillsSystem for its skills.
    SkillsSystem::Init("@skills/skills_data");
    _player = std::make_unique<Player>();
    _player->Init();
    _player->OnChangeGrade.Connect(this, &Session::OnPlayerChangeGrade);
    Object()->AddComponent<AdsTimer>();
    _tutorials = std::make_unique<TutorialManager>();
    _tutorials->Init();
    // Set last, so that Tick does nothing until the player and the tutorials exist.
    _initialized = true;
}

Player& Session::GetPlayer() const {
    Error::Verify(_player != nullptr, "Session is not ready.");
    return *_player;
}

AdsTimer* Session::GetAdsTimer() const {
    return GetComponent<AdsTimer>();
}

void Session::Tick() {
    if (!_initialized) return;
    _player->Bonuses().Update();
    // The daily offer and the rating timer appear with the first level's content, and the wheel
    // only once the tanks type is set, so these three may still be null.
    if (_dailyOffer) _dailyOffer->Tick();
    _tutorials->Tick();
    if (_wheelOfFortune) _wheelOfFortune->Tick();
    _releaseScheduler->Update();
    if (_rateUsTimer) _rateUsTimer->Tick();
    Save::Lab().Update();
    TryShowRewards();
    // The window test keeps a bonus that stays unlocked from opening the button again on every
    // tick.
    if (_player->Bonuses().HasUnlockedBonus() && !UI::HasWindow<BonusesUpgradeButtonWindow>())
        UI::ShowWindow<BonusesUpgradeButtonWindow>();
}

void Session::TryShowRewards() const {
    if (!IsLevelReady()) return;
    auto* window = UI::GetOrCreateWindow<RewardsWindow>();
    // The hire dialogue must be over, the window must not be hidden, and there must be both a
    // reward and a video to show for it.
    if (Save::DialogEvents().IsCompleted(EnumDialogEvent::HIRE) && !window->IsHidden() && window->HasRewards() &&
        Ads::HasRewardVideo())
        window->Show();
}

Routine Session::CreateLevel() {
    co_await LoadLevel();
    co_await LoadLevelContent();
}

Routine Session::LoadLevel() {
    // The new level is built from the records, so they must hold all that happened in the old one.
    SaveState();
    // Player::ActivateCameraByGrade refuses to go down, so the camera is reset here directly
    // before the new army raises it.
    CameraManager::Activate(CameraTypeEnum::BEGINNER);
    // Only after the save, because the groups and the boss go with the old level.
    TryClear();
    _level = co_await CreateLevelById(Save::Progress().LevelId());
}

void Session::TryClear() {
    if (_levelHolder) _levelHolder->Destroy();
    // Cleared at once, so that CreateLevelById makes a fresh holder instead of hanging the new
    // level on the one being destroyed.
    _levelHolder = nullptr;
}

Task<Level*> Session::CreateLevelById(uint32_t id) {
    if (!_levelHolder) _levelHolder = SceneObject::Create("LevelHolder");
    const SceneObject* prefab = co_await LevelSettings::GetPrefabByID(id);
    SceneObject* level = prefab->Clone(_levelHolder);
    level->SetName(fmt::format("Level {}", id));
    co_return level->GetComponent<Level>();
}

// The level is initialised first, since the rest reads from it. Market, reward bonus, air strike
// and rating timer are made anew for each level, while the daily offer is kept from the first.
Routine Session::LoadLevelContent() {
    co_await _level->Init(*_player);
    _market = std::make_unique<GameMarket>();
    // Not before the army stands: the gifts are drawn to suit it.
    if (!_dailyOffer) _dailyOffer = std::make_unique<DailyOffer>();
    CameraManager::SetTarget(_level->MainFarm()->CameraTarget());
    // The old bonus is disposed of before its replacement is built, so the two are not active
    // together.
    if (_rewardBonus) _rewardBonus->Dispose();
    _rewardBonus = std::make_unique<RewardBonus>();
    if (_airStrikeBonus) _airStrikeBonus->Dispose();
    _airStrikeBonus = std::make_unique<AirStrikeBonus>();
    // Empty until the remote value arrives; from then on each new air strike receives the same
    // type.
    if (_airStrikeType) _airStrikeBonus->SetABTestType(*_airStrikeType);
    _rateUsTimer = std::make_unique<RateUsTimer>();
    // A rebuilt level gets the hangar of the kind that has come.
    if (_hasTanksType) _level->WaitMomentForInitHangar();
}

bool Session::IsLevelReady() const {
    // A level marked for destruction can still be reached through the reference, so being ready is
    // not enough.
    return _level && _level->IsReady() && !_level->Object()->IsDoomed();
}

// While a level loads this does nothing and leaves the earlier records as they were, so a
// half-built army cannot overwrite them.
void Session::SaveState() {
    if (!IsLevelReady()) return;
    _player->SaveState();
    _level->MainFarm()->SaveState();
    Save::Progress().SetChallengeTimer(_level->Tickets().RemainingTime());
    _level->SaveState();
}

void Session::StartGame() {
    _isStarted = true;
    // The handle is kept so that BuildLevel can stop the wait if the level is replaced before the
    // boss lands.
    _startUI = StartRoutine(ShowStartUI());
}

Routine Session::ShowStartUI() {
    // The readiness test comes first because the farm may be asked for only on a finished level.
    co_await Until([this] { return IsLevelReady() && _level->MainFarm()->CanGetDamage(); });
    ShowUI();
    UI::ShowWindow<FarmResultWindow>()->SetTargetPoint(_level->MainFarm());
}

void Session::ShowUI() {
    // The bonuses were created with the level's content but start only here, together with the
    // interface.
    _rewardBonus->Init();
    _airStrikeBonus->Init();
    // Until the first dialogue is done, the tutorial window stands in for the battle interface.
    if (Save::DialogEvents().IsCompleted(EnumDialogEvent::HIRE)) {
        ShowBattleHud();
    } else {
        UI::ShowWindow<TutorialWindow>(_level->MainFarm().Get());
    }
    UI::ShowWindow<ChangeLocationWindow>();
    UI::ShowWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    UI::ShowWindow<SettingsButtonWindow>();
    if (_player->Bonuses().NeedShowUpgrades()) UI::ShowWindow<BonusesUpgradeButtonWindow>();
    // The bonus buttons stand from the start of the run; a rebuilt level brings them back.
    UI::ShowWindow<BonusesWindow>();
}

void Session::ShowBattleHud() const {
    _market->Show();
    UI::ShowWindow<NewEnvironmentProgressionWindow>();
    UI::ShowWindow<MainFarmerHpWindow>();
}

// The level number is raised first, because LoadLevel reads it to choose the prefab.
void Session::SkipLevel() {
    Save::Progress().IncreaseLevel();
    BuildLevel();
}

void Session::BuildLevel() {
    UI::HideVisibleStack();
    // A second call during a build abandons the first. Left running, two routines would each
    // destroy and assign the same holder and level.
    _building.Stop();
    _startUI.Stop();
    _building = StartRoutine(Rebuild());
}

Routine Session::Rebuild() {
    co_await CreateLevel();
    // The interface of the old level went with it; a level built before the game has started waits for the start.
    if (_isStarted) co_await ShowStartUI();
}

void Session::OnLevelEndedHandler(EnumLevelResult result) {
    // A failure leaves the number alone, so the next build repeats the same level. Nothing is
    // built here.
    if (result == EnumLevelResult::WIN) Save::Progress().IncreaseLevel();
}

void Session::AddEarnedCoins(int amount) {
    // The count stops at the limit of int instead of overflowing: 2147483000 plus 1000 gives
    // 2147483647.
    _earnedCoins = SaturatingAdd(_earnedCoins, amount);
}
void Session::MultiplyEarnedCoins(int multiplier) {
    _earnedCoins = SaturatingMul(_earnedCoins, multiplier);
}
void Session::SaveEarnedCoins() {
    // Banked coins are spent from the count, so that a second window cannot bank them again.
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, Saturate<uint64_t>(std::exchange(_earnedCoins, 0)));
}

bool Session::IsExploredItem(EnumConsumable item) {
    return LootSpawner::CheckCanSpawn(item);
}

bool Session::IsUnlockedItem(uint32_t protoId) {
    const auto* consumable = G::GetConfigs().Find<ConfConsumable>(protoId);
    // An id that belongs to no consumable is reported as locked, not as an error.
    return consumable && IsExploredItem(consumable->type);
}

// The config's own type decides what is granted. The amount matters only for consumables: a bonus
// is simply unlocked, and a unique item is added once whatever the amount.
void Session::ApplyItem(uint32_t id, uint32_t amount) {
    // Kept as a pointer, because a failed dynamic_cast then gives null and the next type can be
    // tried, where a reference would throw.
    const ConfBase* conf = &G::GetConfigs().Get<ConfBase>(id);
    if (const auto* consumable = dynamic_cast<const ConfConsumable*>(conf)) {
        if (consumable->type == EnumConsumable::TICKET) {
            // Tickets are kept by the level's generator and not the inventory, so granting them
            // needs a level.
            _level->Tickets().TryGenerateTickets(amount);
        } else {
            Save::Inventory().AddConsumableItem(consumable->type, amount);
        }
        LootConsumable::SyncTargetCounter(consumable->type);
    } else if (const auto* bonus = dynamic_cast<const ConfBonus*>(conf)) {
        _player->Bonuses().Unlock(bonus->bonus_type);
    } else if (dynamic_cast<const ConfInventoryItem*>(conf)) {
        Save::Inventory().AddPurchaseItem(id, 1);
    } else {
        throw std::out_of_range(fmt::format("I don't know any reward with that type. {0}", id));
    }
}

// Needs the air strike that LoadLevelContent makes. The type is stored for later levels and also
// given to the present one.
void Session::SetAirStrikeType(EnumAirStrikeType type, int64_t cooldown, int64_t reduce) {
    _airStrikeType = type;
    _airStrikeBonus->SetABTestType(type);
    PlayerBonuses& bonuses = _player->Bonuses();
    if (type == EnumAirStrikeType::BONUS) {
        bonuses.SetBonusCooldown(EnumBonusType::AIR_STRIKE, static_cast<float>(cooldown));
        bonuses.SetBonusRewardProfit(EnumBonusType::AIR_STRIKE, static_cast<float>(reduce));
        EngineLog::Info(
            fmt::format("AirStrike: Set type - bonus button with cooldown - {0}, reduce - {1}", cooldown, reduce));
    } else {
        // As a reward button the air strike must not appear among the bonuses as well.
        bonuses.RemoveBonusFromList(EnumBonusType::AIR_STRIKE);
        EngineLog::Info("AirStrike: Set type - reward button");
    }
    // Comes last, so that the view is built from the changed list and values.
    bonuses.InitView();
}

void Session::SetUpgradeTanksType(EnumUpgradeTanksType type) {
    _upgradeTanksType = type;
    // The enum has a value from the start, so this flag is what tells a type that was set from the
    // default.
    _hasTanksType = true;
    Save::Progress().LoadChallengeData(type);
    // Reads _upgradeTanksType to choose its config, so the type has to be stored before this.
    InitWheelOfFortune();
    // A level still being built waits for its hangar when it is done.
    if (IsLevelReady()) _level->WaitMomentForInitHangar();
    UI::GetOrCreateWindow<TicketButtonWindow>()->SyncChallengeData();
}

void Session::InitWheelOfFortune() {
    _wheelOfFortune = std::make_unique<WheelOfFortune>(_upgradeTanksType == EnumUpgradeTanksType::MERGING
                                                           ? "@wheel_of_fortune/wheel_of_fortune"
                                                           : "@wheel_of_fortune/wheel_of_fortune_with_chip");
}

void Session::OnPlayerChangeGrade(int grade) {
    // The wheel is made when the tanks type is set; before that there are no prizes to filter
    // again.
    if (!_wheelOfFortune) return;
    // A new kind of unit brings new kinds of prize.
    if (grade != 2 && grade != 3 && !Player::HasTanksMerging()) return;
    _dailyOffer->RegenerateSections({1, 2});
    _wheelOfFortune->ReFilterItems();
}
