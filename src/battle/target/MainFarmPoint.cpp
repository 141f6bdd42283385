/*
 * Runs the boss's life from hit to successor. A hit pays coins, lowers the hit points and is then
 * reported to the view, the dealer's callback and the listeners. When the points run out, the loot
 * drops and the level and hit points move on to the next boss at once, while the old view is still
 * dying. Damage is switched off for that time and comes back when a new view has been shown. Init
 * must run first, since hits change no hit points before it.
 */
#include "battle/target/MainFarmPoint.h"

#include <algorithm>

#include "battle/balance/BalanceHelper.h"
#include "battle/bosses/BaseFarmPointView.h"
#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/loot/LootSpawner.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/EnvironmentsData.h"
#include "core/state/MainTargetSaveData.h"
#include "engine/math/Saturate.h"
#include "foundation/config/Configs.h"
#include "foundation/extensions/ArrayExtensions.h"
#include "foundation/log/Error.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfBosses.h"
#include "ui/framework/UI.h"
#include "ui/hud/TargetWindows.h"

namespace {

constexpr std::string_view LEVEL_PROGRESSION_PATH = "@main_farm/main_farm_point";
constexpr std::string_view LOOT_PROGRESSION_PATH = "@main_farm/main_farm_loot";
constexpr float RADIUS_WITHOUT_VIEW = 6;

}  // namespace

void MainFarmPoint::Init() {
    _mainFarmPointsConf = &G::GetConfigs().Get<ConfMainFarmPoints>(LEVEL_PROGRESSION_PATH);
    _lootProgression = &G::GetConfigs().Get<ConfMainFarmLootProgression>(LOOT_PROGRESSION_PATH);

    const MainFarmPointData& saved = Save::MainTarget().Data();
    _level = std::max(saved.Level, 0);
    _lootConf = LootFromLevel(_level);
    // Health is saved as a share, so it needs the level set above to become points again. A share
    // of 0.25 gives a quarter of MaxHp, and NaN gives full health.
    _currentHp =
        std::isnan(saved.RemainingPointsPercent) ? MaxHp() : HealthCountFromPercent(saved.RemainingPointsPercent);
    _cameraTarget = SceneObject::Create("CameraTarget", Object());

    // The window's functions hold a Ref and test it on each call, so they answer 0 once this
    // component is gone.
    const Ref<MainFarmPoint> self = this;
    _hpWindow = UI::GetOrCreateWindow<MainFarmerHpWindow>();
    _hpWindow->SetHealthPercentFunc([self] { return self ? self->HealthPercent() : 0; });
    _hpWindow->SetHealthAmountFunc([self] { return self ? self->GetCurrentHealth() : 0; });
    _isInitialized = true;
}

void MainFarmPoint::SaveState() const {
    Save::MainTarget().SetData({_level, HealthPercent()});
}

float MainFarmPoint::MaxHp() const {
    return BalanceHelper::FarmPointMaxHealth(static_cast<uint32_t>(_level));
}
float MainFarmPoint::Radius() const {
    return HasView() ? _farmPointView->Radius() : RADIUS_WITHOUT_VIEW;
}

void MainFarmPoint::TakeFarmInfo(const SendFarmInfo& info) {
    const ResultFarmInfo result{.SendInfo = info, .Receiver = this, .Loot = info.Strength, .Strength = info.Strength};
    // Paid before ChangeHp and whatever it decides, so a hit on a boss that cannot be hurt still
    // earns its coins.
    G::GetPlayer().AddEarnedCoins(result.Loot);
    ChangeHp(result.Strength);
    if (HasView()) {
        _farmPointView->SetNormalizedHP(HealthPercent());
        _farmPointView->TryPlayEffects(result);
    }
    if (result.SendInfo.FarmCallback) result.SendInfo.FarmCallback(result);
    OnApplyFarm(result);
}

void MainFarmPoint::ChangeHp(float damage) {
    // NaN must stop here: it would pass through the clamp and fail the test for hit points above
    // 0, and so kill the boss.
    if (!_isInitialized || !_canGetDamage || std::isnan(damage)) return;
    // A hit of 50 on 30 remaining points leaves 0. The other 20 are lost, because the next boss
    // starts from full health.
    _currentHp = std::clamp(_currentHp - damage, 0.f, MaxHp());
    if (_currentHp > 0) return;
    // Raised before OnDied, so listeners still see the level of the boss that fell.
    OnEmptyHP(_conf->type);
    OnDied();
}

// The order matters: the loot belongs to the old level, and MaxHp reads the new one, so the refill
// has to follow the increase.
void MainFarmPoint::OnDied() {
    if (auto* spawner = GetComponent<LootSpawner>()) spawner->Spawn(_lootConf->loot);
    _level = SaturatingAdd(_level, 1);
    _lootConf = LootFromLevel(_level);
    _currentHp = MaxHp();
    ChangeView();
}

// Without a view there is no death to wait for, so the next one is created at once and OnDeath is
// not raised. Otherwise damage goes off first, as the refilled hit points already belong to the
// next boss.
void MainFarmPoint::ChangeView() {
    if (!HasView()) return CreateView(false);
    _canGetDamage = false;
    _farmPointView->Die([this] { OnDeath(_conf->type); });
    _hpWindow->DisableBar();
}

void MainFarmPoint::CreateView(bool withAnimation) {
    const bool lands = withAnimation || _level == 0;
    // The location's boss may have changed since the last view, so the config is looked up again
    // before the new view takes its stages from it.
    UpdateConf();
    Error::Verify(_conf, "The current boss has no config");
    if (HasView()) _farmPointView->Object()->Destroy();

    _farmPointView = Assets::Create<BaseFarmPointView>(Save::Environments().CurrentBossPrefabPath(), Object());
    _farmPointView->SetStagesConf(_conf->stagesHp);
    _farmPointView->SetOwner(this);
    _farmPointView->StartGame();
    _farmPointView->SetNormalizedHP(HealthPercent());
    _farmPointView->Show(lands);
    if (lands) {
        _farmPointView->OnLandingFinished.Connect(this, &MainFarmPoint::OnViewShown);
    } else {
        OnViewShown();
    }
}

void MainFarmPoint::OnViewShown() {
    // A landing that ends when the view is already dying must not open the boss to damage again.
    if (!HasLivingView()) return;
    _canGetDamage = true;
    _hpWindow->ShowBar();
    _hpWindow->SetIcon(_conf->icon);
}

void MainFarmPoint::ResetView() {
    if (HasLivingView()) CreateView(false);
}

// A challenge can begin and end while the boss dies. That death must run its course, or no boss would follow it.
bool MainFarmPoint::HasLivingView() const {
    return HasView() && !_farmPointView->IsDying();
}

void MainFarmPoint::Enable() {
    // A target that was never initialised takes hits without a view. After Init a living view is
    // needed, so a dying boss stays closed.
    _canGetDamage = !_isInitialized || HasLivingView();
    if (HasLivingView()) _farmPointView->Enable();
}

void MainFarmPoint::Disable() {
    _canGetDamage = false;
    if (HasLivingView()) _farmPointView->Disable();
}

const ConfMainFarmPoint* MainFarmPoint::ConfForCurrent() const {
    if (!_mainFarmPointsConf) return nullptr;
    const EnumBoss boss = G::GetLevel()->Environment()->Current()->CurrentBoss();
    for (const auto& conf : _mainFarmPointsConf->available)
        if (conf->type == boss) return conf.get();
    return nullptr;
}

// Levels index the main list from 0: with 10 entries, level 9 takes the last and level 10 draws at
// random from the additional ones. Two calls may draw differently, which is why the result is kept
// in _lootConf until the boss falls. The level must not be negative.
const ConfMainFarmLootLevel* MainFarmPoint::LootFromLevel(int level) const {
    if (!_lootProgression) return nullptr;
    const auto& main = _lootProgression->mainProgression;
    return level < std::ssize(main) ? &main[level]
                                    : &ArrayExtensions::RandomValue(_lootProgression->additionalProgression);
}
