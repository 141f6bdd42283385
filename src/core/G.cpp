/*
 * Starts the game in a fixed order, then ticks the session and writes the saves. Launch waits for
 * the game scene and runs Init, which loads configs, settings and saved state, then brings up the
 * services and interface, and creates the session and its level last. After that an autosave loop
 * runs beside the frame updates, while focus, pause and quit events credit time away or save. The
 * hooks by which features delay a save or settle debts are run-scoped, so they can be used without
 * an instance of the root.
 */
#include "core/G.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/loading/Loader.h"
#include "core/rewards/TimeRewards.h"
#include "core/save/GameData.h"
#include "core/save/Save.h"
#include "core/settings/GameSettings.h"
#include "core/settings/Settings.h"
#include "core/state/GlobalTime.h"
#include "core/state/PlayerProgress.h"
#include "engine/platform/EngineLog.h"
#include "engine/resources/Resources.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/records/conf/ConfNotifications.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/TicketGenerator.h"
#include "progression/city/Bank.h"
#include "services/SDK.h"
#include "services/ads/Ads.h"
#include "services/notifications/NotificationController.h"
#include "services/remote/RemoteData.h"
#include "services/sound/Sound.h"
#include "ui/framework/UI.h"

namespace {

struct SaveHooks {
    Event<bool&> askIfUnpaid;
    Event<> onSettleUp;
};

bool IsAnythingUnpaid() {
    bool unpaid = G::GetLevel()->Challenge()->IsOnStage();
    RunScoped<SaveHooks>().askIfUnpaid.RaiseGuarded("G.Autosave", unpaid);
    return unpaid;
}

// The game is playable without reminders.
void InitNotifications() {
    Guarded("G.InitNotifications", [] {
        const auto& conf = G::GetConfigs().Get<ConfGameNotifications>("@game_notifications");
        ProvideRunScoped<NotificationController>(std::make_unique<NotificationController>(conf));
    });
}

std::string NameOf(const Component* component) {
    return component ? component->Object()->Name() : "";
}

}  // namespace

G::G() = default;
G::~G() = default;

Configs& G::GetConfigs() {
    return RunScoped<Configs>();
}
TimeRewards& G::GetTimeRewards() {
    return RunScoped<TimeRewards>();
}
RemoteData& G::Remote() {
    return RunScoped<RemoteData>();
}

Ref<Session> G::GetSession() {
    const G* root = Instance();
    return root ? root->_session : nullptr;
}

Ref<Level> G::GetLevel() {
    const Session* session = GetSession();
    return session ? session->GetLevel() : nullptr;
}

Player& G::GetPlayer() {
    // Needs a session: unlike GetLevel, it does not check for one.
    return GetSession()->GetPlayer();
}

void G::Awake() {
    StartRoutine(Launch());
}

Routine G::Launch() {
    co_await Until([] { return Scenes::ActiveName() == "game"; });
    // Lives in this coroutine's frame, so the reference Init holds stays valid across its waits.
    NullLoader noLoader;
    ILoader* loader = Loader::Instance();
    co_await Init(loader ? *loader : noLoader);
}

Routine G::Init(ILoader& loader) {
    // Configs come first, because the settings, the notifications and the save are all built from
    // them.
    LoadConfigs();
    LoadGameSettings();
    InitNotifications();
    co_await loader.Load(nullptr, 0.4f);

    Sound::Init();
    GetTimeRewards().Init();
    LoadGameState();
    co_await loader.Load(nullptr, 0.5f);

    Ads::Init();
    co_await loader.Load(nullptr, 0.6f);

    UI::Init();
    CameraManager::Init();
    co_await loader.Load(nullptr, 0.7f);

    SDK sdk;
    co_await loader.Load(&sdk, 0.9f);

    // Stored before Init and CreateLevel run, so that GetSession already finds it during both.
    _session = Session::Create();
    _session->Init();
    co_await _session->CreateLevel();
    co_await loader.Load(nullptr, 1);
    co_await loader.Close();

    // Started before the wait for ads, so a slow ad service does not hold up saving.
    StartRoutine(Autosave());
    co_await Until([] { return Ads::IsInitialized(); });
    _session->StartGame();
    Remote().Load();
}

void G::LoadConfigs() {
    GetConfigs().Load(AsBytes(Resources::ReadFile("ext_config/configs/packed_bundle", "")));
}

void G::LoadGameSettings() {
    GameSettings::Load(GetConfigs().Get<ConfGameLevels>("@game_levels"),
                       GetConfigs().Get<ConfGameBuffs>("@game_buffs"));
}

void G::LoadGameState() {
    Save::Init(GetConfigs());
    _gameData = std::make_unique<GameData>(Settings::VERSION);
    _gameData->RegisterPersistentStructure(GetTimeRewards().Daily());
    _gameData->RegisterPersistentStructure(GetTimeRewards().Offline());
    _gameData->RegisterPersistentStructures(Save::Records());
    // Loading comes last, once all the structures it has to fill are registered.
    _gameData->TryLoadOrCreateNew();
}

void G::Update() {
    // Waits for the session and the ads but not for the level, so ticks can begin while the level
    // is still being created.
    if (_session && Ads::IsInitialized()) _session->Tick();
}

bool G::SaveGameState() {
    if (!_gameData->SaveLocal().IsOk()) {
        Log::Error("G.SaveGameState: Save game state ended with error.");
        return false;
    }
    // Reached only when the write succeeded, so a failed save is not remembered as a good one.
    _gameData->RememberSuccessfulSave();
    return true;
}

void G::UpdateSaveState() {
    if (!_session || !_session->IsLevelReady()) return;
    _session->SaveState();
    SaveGameState();
}

void G::PostponeAutosaveWhile(const Tracked* owner, std::function<bool()> isUnpaid) {
    // The handlers share one flag and can only raise it, so a feature that owes nothing cannot
    // clear another's claim. Once the flag is true, later predicates are not asked.
    RunScoped<SaveHooks>().askIfUnpaid.Connect(owner, [isUnpaid](bool& unpaid) { unpaid = unpaid || isUnpaid(); });
}

Event<>& G::OnSettleUp() {
    return RunScoped<SaveHooks>().onSettleUp;
}

Routine G::Autosave() {
    while (true) {
        co_await RealSeconds(AUTOSAVE_INTERVAL);
        // Readiness is checked first, because IsAnythingUnpaid reads the level without a null
        // check. The interval starts again after each save, so a long wait here pushes back the
        // later ones too.
        co_await Until([this] { return _session->IsLevelReady() && !IsAnythingUnpaid(); });
        // An exception in one save must not end the loop.
        Guarded("G.Autosave", [this] { UpdateSaveState(); });
    }
}

bool G::HasSession() const {
    if (!_session) EngineLog::Warning("Session is not ready.");
    return _session != nullptr;
}

void G::OnApplicationFocus(bool hasFocus) {
    if (!HasSession()) return;
    Guarded(fmt::format("Exception, on application focus {0}", hasFocus ? "True" : "False"), [&] {
        if (Save::Progress().ChallengeIsClose()) return;
        // Losing focus stamps the time, and gaining it back measures from that stamp. Ten minutes
        // away become ten minutes of tickets and a bank tick of 600 seconds.
        if (!hasFocus) return Save::GlobalTime().UpdateFocusTime();
        if (!_session->IsLevelReady()) return;
        const TimeSpan away = Save::GlobalTime().DeltaAfterFocus();
        GetLevel()->Tickets().AddTicketsByTime(away);
        GetLevel()->GetBank().Tick(static_cast<float>(away.TotalSeconds()));
    });
}

void G::OnApplicationPause(bool isPaused) {
    if (!HasSession()) return;
    if (isPaused) {
        const std::string failure =
            fmt::format("Exception, on application pause. List of elements: \nSession - {0}\nPlayer - {1}\nLevel - {2}",
                        NameOf(_session), TypeName(typeid(Player)), NameOf(GetLevel()));
        // Saves at once, since a mobile system may end a paused app without a quit event.
        Guarded(failure, [this] { UpdateSaveState(); });
    }
    SDK::Reconnect();
}

void G::OnApplicationQuit() {
    // Comes before the save, so that what the handlers pay out is still written.
    OnSettleUp().RaiseGuarded("G.OnApplicationQuit");
    // The controller is missing if its guarded start failed or quit came before it.
    if (const auto* notifications = FindRunScoped<NotificationController>())
        Guarded("G.OnApplicationQuit", [notifications] { notifications->OnApplicationQuit(); });
    if (!_session) return;
    UpdateSaveState();
    // Follows the save, which still needs the player's state.
    GetPlayer().DeInit();
}
