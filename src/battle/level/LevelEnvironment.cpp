/*
 * Sets up one location and leads through its bosses. Init loads the scenery, sets the fog, shows a
 * boss on the main farm's target and subscribes to that target. A death there starts
 * BringNextBoss, which saves and shows the next boss or, at the end of the list, raises
 * OnComplete. The target belongs to the level and not to the location, so Destroy drops the
 * subscriptions first, and an outgoing location no longer reacts to it.
 */
#include "battle/level/LevelEnvironment.h"

#include <algorithm>

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/EnvironmentsData.h"
#include "engine/render/Atmosphere.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfLevels.h"

namespace {

constexpr float PAUSE_BETWEEN_BOSSES = 0.75f;

Ref<MainFarmPoint> Target() {
    return G::GetLevel()->MainFarm();
}

}  // namespace

Routine LevelEnvironment::Init(const ConfEnvironment& conf) {
    // Set before the wait, since the interface reads them at any time.
    _config = &conf;
    _type = Save::Environments().CurrentEnvironment();
    _currentBoss = Save::Environments().CurrentBoss();

    _content = co_await CreateContent();
    SetEnvironmentFogColor();
    // Making the location and the boss takes a frame each, which keeps both frames short.
    co_await NextFrame();
    Target()->CreateView(false);
    Target()->OnEmptyHP.Connect(_onTarget, [this](EnumBoss boss) { OnBossEmptyHp(boss); });
    Target()->OnDeath.Connect(_onTarget, [this] { StartRoutine(BringNextBoss()); });
}

Task<EnvironmentContent*> LevelEnvironment::CreateContent() {
    EnvironmentContent* content = co_await Assets::CreateAsync<EnvironmentContent>(_config->prefab);
    const SceneObject* hangarPoint = G::GetLevel()->HangarPoint();
    content->HangarEnvironment()->SetPosition(hangarPoint->Position());
    content->HangarEnvironment()->SetRotation(hangarPoint->Rotation());
    // Placed first, and then by its local placement: during a challenge this object is scaled to nothing.
    content->Object()->SetParent(Object(), Keep::LocalPlacement);
    co_return content;
}

void LevelEnvironment::Destroy() {
    _onTarget.Reset();
    // Null if the location is destroyed before its scenery has loaded.
    if (_content) _content->Object()->Destroy();
    DestroyComponent();
}

Routine LevelEnvironment::BringNextBoss() {
    // The fallen boss keeps its view for a while, and the next one has to wait until that is gone.
    co_await Until([] { return !Target()->HasView(); });
    co_await Seconds(PAUSE_BETWEEN_BOSSES);

    // With three bosses, index 2 gives 3, which equals the count and completes the location. A
    // boss missing from the list has index -1, so the list then starts from its first entry.
    const int next = GetCurrentBossIdx() + 1;
    if (next == GetBossCount()) co_return OnComplete();
    _currentBoss = _config->attacking[next];
    OnBossChange(_currentBoss);
    Save::Environments().SetCurrentBoss(_currentBoss);
    Target()->CreateView(true);
}

int LevelEnvironment::GetCurrentBossIdx() const {
    const auto found = std::ranges::find(_config->attacking, _currentBoss);
    return found == _config->attacking.end() ? -1 : static_cast<int>(found - _config->attacking.begin());
}

int LevelEnvironment::GetBossCount() const {
    return static_cast<int>(_config->attacking.size());
}

void LevelEnvironment::SetChallengeFogColor() {
    // The atmosphere is shared, so the black stays until SetEnvironmentFogColor puts the
    // location's colour back.
    Atmosphere::Current().fogColor = {0, 0, 0, 1};
}

void LevelEnvironment::SetEnvironmentFogColor() {
    // The configured colour comes without its leading #. If it cannot be parsed, the fog stays as
    // it was.
    if (const auto color = Color::Parse("#" + _config->fogColor)) Atmosphere::Current().fogColor = *color;
}
