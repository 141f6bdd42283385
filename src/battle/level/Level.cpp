/*
 * Brings the battle up and keeps its shared parts running. Awake gathers the challenge modes, and
 * Init then builds the location, the player's clickers and the bank before the level counts as
 * ready. The active challenge index, which remote data can change, decides which mode Challenge()
 * gives, and through it whether a run is going on and what the current target is. The hangar is
 * built separately, once its item is owned.
 */
#include "battle/level/Level.h"

#include "battle/hangar/Hangars.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/WaiterItemInInventory.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/tap/Lightning.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/CityData.h"
#include "core/state/GlobalTime.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/platform/Application.h"
#include "engine/platform/Time.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "progression/airsupport/AirSupport.h"
#include "progression/bonuses/AirStrike.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/TicketGenerator.h"
#include "progression/city/Bank.h"
#include "progression/city/CityLocation.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/framework/UI.h"
#include "ui/hangar/HangarButtonWindow.h"

// Defined here, where the types that the header merely declares are complete, as the unique_ptr
// members need.
Level::Level() = default;
Level::~Level() = default;

void Level::Describe(Fields& fields) {
    fields("lightning", _lightning);
    fields("airSupport", _airSupport);
    fields("mainFarm", _mainFarm);
    fields("environment", _environment);
    fields("environmentAfterFalling", _environmentAfterFalling);
    fields("spawnClickersPoint", _spawnClickersPoint);
    fields("bankLocationCameraTarget", _bankLocationCameraTarget);
    fields("mergingAreaParent", _mergingAreaParent);
    fields("hangarPoint", _hangarPoint);
    fields("hangarView", _hangarView);
    fields("city", _cityLocation);
}

void Level::Awake() {
    _airStrike = GetComponent<AirStrikeLauncher>();
    // The order in which the modes are found gives them the index that remote data refers to.
    for (BaseChallengeMode* mode : GetComponentsInChildren<BaseChallengeMode>()) _challenges.push_back(mode);
    _ticketGenerator = std::make_unique<TicketGenerator>();
}

Routine Level::Init(Player& player) {
    _mainFarm->Init();
    // Awaited, so the clickers spawn after the scenery and the boss are in place.
    co_await _environment->Create();
    co_await player.SpawnClickersFromSave();
    _ticketButton = UI::ShowWindow<TicketButtonWindow>();
    _bank = Bank::Create(Save::BankData().Data());
    // The time away is paid in as one long tick: an hour's absence counts as 3600 seconds.
    if (const auto away = Save::GlobalTime().TakeTimeAway(GlobalTime::Absentee::BANK))
        _bank->Tick(static_cast<float>(away->TotalSeconds()));
    ListenRemoteData();
    _isReady = true;
}

void Level::Update() {
    _ticketGenerator->Tick(Time::Delta());
    // Updates can come while Init is still waiting, before the button and the bank exist, hence
    // both checks.
    if (_ticketButton) _ticketButton->SetActive(!IsChallengeRunning());
    if (_bank) _bank->Tick(Time::Delta());
}

void Level::SaveState() const {
    // Needs the bank, which Init makes near its end.
    Save::BankData().SetData(_bank->GetData());
}

void Level::OnDestroy() {
    if (!Application::IsQuitting()) ObjectPoolManager::Instance()->DestroyAllPools();
}

bool Level::IsChallengeRunning() const {
    return Challenge()->IsActive();
}
Ref<MainFarmPoint> Level::CurrentTarget() const {
    return IsChallengeRunning() ? Challenge()->FarmPoint() : _mainFarm;
}

void Level::WaitMomentForInitHangar() {
    _hangarItemWaiter = std::make_unique<WaiterItemInInventory>(
        Save::Inventory(), EnumHelper::IdFromUniqueType(EnumItemType::TANKS_MERGE));
    _hangarItemWaiter->SetCallback([this] { InitHangar(); });
}

void Level::InitHangar() {
    _hangarItemWaiter.reset();
    // An open hangar is closed through its button window before its object is replaced below.
    if (_hangar && _hangar->IsOpen()) UI::GetWindow<HangarButtonWindow>()->OnCloseButtonClick();
    if (G::GetSession()->UpgradeTanksType() == EnumUpgradeTanksType::MERGING) {
        _hangar = std::make_unique<HangarWithMerge>();
    } else {
        _hangar = std::make_unique<HangarWithUpgrade>();
    }
    // Both kinds of hangar use the same scene view, and SetView reads its slots afresh.
    _hangar->SetView(_hangarView);
    UI::ShowWindow<HangarButtonWindow>();
}

bool Level::HasBank() {
    return Save::Inventory().IsPurchased(EnumItemType::BANK);
}

void Level::ApplyRequestResult(const RemoteDataValue& dataValue) {
    const int64_t index = dataValue.Results.at("ChallengeMode").LongValue();
    // std::ssize is signed, so a negative index compares correctly. With two modes, 0 and 1 are
    // accepted, while -1 or 2 is logged and the mode in use stays.
    if (index >= 0 && index < std::ssize(_challenges)) {
        _activeChallengeIndex = static_cast<size_t>(index);
    } else {
        Log::Error(fmt::format("The level has no challenge mode {}", index));
    }
}
