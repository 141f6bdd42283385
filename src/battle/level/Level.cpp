#include "battle/level/Level.h"

#include "battle/level/EnvironmentChanger.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/tap/Lightning.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/platform/Application.h"
#include "foundation/log/Error.h"
#include "foundation/log/Log.h"
#include "foundation/pool/ObjectPoolManager.h"
#include "progression/challenges/BaseChallengeMode.h"

Level::Level() = default;
Level::~Level() = default;

void Level::Describe(Fields& fields) {
    fields("lightning", _lightning);
    fields("mainFarm", _mainFarm);
    fields("environment", _environment);
    fields("environmentAfterFalling", _environmentAfterFalling);
    fields("spawnClickersPoint", _spawnClickersPoint);
    fields("bankLocationCameraTarget", _bankLocationCameraTarget);
    fields("mergingAreaParent", _mergingAreaParent);
    fields("hangarPoint", _hangarPoint);
}

void Level::Awake() {
    for (BaseChallengeMode* mode : GetComponentsInChildren<BaseChallengeMode>()) _challenges.push_back(mode);
}

Routine Level::Init(Player& player) {
    _mainFarm->Init();
    co_await _environment->Create();
    co_await player.SpawnClickersFromSave();
    ListenRemoteData();
    _isReady = true;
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

bool Level::HasBank() {
    return Save::Inventory().IsPurchased(EnumItemType::BANK);
}

void Level::ApplyRequestResult(const RemoteDataValue& dataValue) {
    const int64_t index = dataValue.Results.at("ChallengeMode").LongValue();
    if (index >= 0 && index < std::ssize(_challenges)) {
        _activeChallengeIndex = static_cast<size_t>(index);
    } else {
        Log::Error(fmt::format("The level has no challenge mode {}", index));
    }
}
