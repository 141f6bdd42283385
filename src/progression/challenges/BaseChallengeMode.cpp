/*
 * Runs a timed challenge in which the army's hits on a separate target fill one tier after
 * another. Launch picks the challenge and takes the main farm out of play, and BeginFight starts
 * the clock and listens for hits. CalculateCurrentValue adds them up until a tier is complete. The
 * last tier or the end of the time calls Close, and OnCloseFinished then shows the rewards or
 * brings the challenge hud back. The hooks OnLaunch, OnClose and the like leave the staging
 * between these steps to the derived class.
 */
#include "progression/challenges/BaseChallengeMode.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/math/Saturate.h"
#include "engine/platform/Time.h"
#include "engine/tween/Tweens.h"
#include "foundation/config/Configs.h"
#include "foundation/log/Error.h"
#include "foundation/records/conf/ConfBonuses.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/records/conf/ConfItems.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "services/analytics/ProductStatistics.h"
#include "services/sound/Vibration.h"
#include "ui/challenges/ChallengeHud.h"
#include "ui/challenges/ChallengeResultWindow.h"
#include "ui/framework/UI.h"

namespace {

void AimArmyAt(MainFarmPoint* target) {
    for (BaseFarmer* group : G::GetPlayer().AllClickers()) group->SetTarget(target);
}

// Gives the tier's first reward whose id belongs to the given kind of config, or null. The pointer
// leads into the tier itself, which lets CollectRewards tell rewards apart by address.
template <class Conf>
const ConfChallengeReward* FirstRewardOf(const ConfChallengeTier& tier) {
    for (const ConfChallengeReward& reward : tier.rewards)
        if (G::GetConfigs().EntryExists<Conf>(reward.proto_id, true)) return &reward;
    return nullptr;
}

void ReportUnlock(EnumItemType item) {
    if (item == EnumItemType::LAB) ProductStatistics::DesignEvent("lab_unlock");
    if (item == EnumItemType::BANK) ProductStatistics::DesignEvent("bank_unlock");
    if (item == EnumItemType::MERGE_HOUSE) ProductStatistics::DesignEvent("merge_unlock");
}

}  // namespace

void BaseChallengeMode::Describe(Fields& fields) {
    fields("gameEnvironment", _gameEnvironment)("challengeEnvironment", _challengeEnvironment);
    fields("explosionWave", _explosionWave)("completeTierFeedback", _completeTierFeedback);
}

void BaseChallengeMode::Start() {
    ListenRemoteData();
    _challengeEnvironment->SetActive(false);
    OnStart();
}

// The target is worked out at each call of GetTierTargetValue, so a new multiplier also applies to
// a tier in progress.
void BaseChallengeMode::ApplyRequestResult(const RemoteDataValue& dataValue) {
    _challengeRemoteMultiplier = static_cast<float>(dataValue.Results.at("QuestMultiplier").DoubleValue());
}

float BaseChallengeMode::TimeRemaining() const {
    return _timer ? _timer->RemainingTime() : 0;
}

int BaseChallengeMode::TierCount() const {
    return static_cast<int>(_challenge->tiers.size());
}

int BaseChallengeMode::ChallengeNumber() const {
    return Save::Progress().GetChallengeIndex(*_challenge) + 1;
}

int BaseChallengeMode::GetTierTargetValue() const {
    // Outside a challenge the target is out of reach and TierProgress stays close to zero.
    if (!_isActive) return std::numeric_limits<int>::max();
    // Once the last tier is complete TierNumber equals TierCount, one past the end, so the index
    // is held at the last tier. With a multiplier of 1.5, a target value of 200 becomes 300.
    const ConfChallengeTier& tier = _challenge->tiers.at(std::min(TierNumber(), TierCount() - 1));
    return Saturate<int>(_challengeRemoteMultiplier * static_cast<float>(tier.target_value));
}

float BaseChallengeMode::TierProgress() const {
    // The lower bound of 1 prevents a division by zero when the multiplier or the target value is
    // 0.
    return static_cast<float>(_currentValue) / static_cast<float>(std::max(GetTierTargetValue(), 1));
}

void BaseChallengeMode::Launch() {
    // _isOnStage outlasts _isActive: it is cleared in OnCloseFinished, so a new launch cannot
    // begin while the old arena is still leaving.
    if (_isOnStage) return;
    _challenge = Save::Progress().GetCurrentChallenge();
    Error::Verify(_challenge, "There is no challenge left to launch");
    _isActive = _isOnStage = true;
    _currentValue = 0;
    // With no tier complete the index is -1, which OnCloseFinished takes as a challenge without
    // rewards.
    _completedTierIndex = -1;
    G::GetLevel()->MainFarm()->Disable();
    ChallengeHud::Hide();
    OnLaunch();
}

void BaseChallengeMode::Close() {
    // Both the clock and the last tier can end a challenge; the exchange lets the first of them
    // through and turns later calls away.
    if (!std::exchange(_isActive, false)) return;
    _timer.reset();
    OnClose();
}

void BaseChallengeMode::Update() {
    // There is no timer between Launch and BeginFight, so the arena's entrance costs the player no
    // time.
    if (!_timer) return;
    if (_timer->IsCompleted()) {
        // Close drops the timer, so OnUpdate below runs once more with TimeRemaining at 0, and
        // later frames return at the top.
        Close();
    } else {
        _timer->Tick(Time::Delta());
    }
    OnUpdate();
}

void BaseChallengeMode::CalculateCurrentValue(const ResultFarmInfo& info) {
    if (!_isActive) return;
    // The sum stops at the largest int instead of wrapping round to a negative value.
    _currentValue = SaturatingAdd(_currentValue, Saturate<int>(info.Strength));
    // A hit completes one tier at most, and what exceeds the target is lost: 500 against a target
    // of 300 starts the next tier at 0, not 200.
    if (_currentValue >= GetTierTargetValue()) CompleteTier();
}

void BaseChallengeMode::CompleteTier() {
    // Runs while the index still names the tier before; OnTierCompleted below runs with the new
    // index.
    OnCompleteTier();
    ++_completedTierIndex;
    PlayerProgress& progress = Save::Progress();
    // The saved count goes up only when this attempt gets further than it, so repeating a tier
    // does not count twice.
    if (progress.CompletedTiers() < static_cast<uint32_t>(TierNumber())) progress.IncreaseChallengeTier();
    OnTierCompleted();
    // The challenge is numbered from 1 and the tier from 0, so the first tier of the first
    // challenge reports as challenge_1_tier_complete_0.
    ProductStatistics::DesignEvent(
        fmt::format("challenge_{0}_tier_complete_{1}", ChallengeNumber(), _completedTierIndex));
    if (TierNumber() == TierCount()) return Close();
    _currentValue = 0;
}

// Swaps the two scenes: at 1 the arena has its full size and the usual surroundings shrink to 0,
// at 0 the reverse. All four tweens last equally long, so waiting for the last one covers them
// all.
Routine BaseChallengeMode::ScaleArena(float scale) {
    constexpr float DURATION = 0.3f;
    const Ref<Level> level = G::GetLevel();
    Tweens::Scale(_gameEnvironment.Get(), 1 - scale, DURATION);
    Tweens::Scale(level->MainFarm()->Object(), 1 - scale, DURATION);
    Tweens::Scale(level->EnvironmentAfterFalling(), 1 - scale, DURATION);
    co_await Tweens::Scale(_challengeEnvironment.Get(), scale, DURATION);
}

Routine BaseChallengeMode::GrowArena() {
    // Switched on before it grows, and in ShrinkArena switched off after it has shrunk, so that
    // both movements can be seen.
    _challengeEnvironment->SetActive(true);
    co_await ScaleArena(1);
}

Routine BaseChallengeMode::ShrinkArena() {
    co_await ScaleArena(0);
    _challengeEnvironment->SetActive(false);
    G::GetLevel()->MainFarm()->ResetView();
    // BeginFight turned the army to the challenge's target, so it has to be sent back to the main
    // farm.
    AimArmyAt(G::GetLevel()->MainFarm());
}

void BaseChallengeMode::BeginFight() {
    FarmPoint()->Enable();
    FarmPoint()->OnApplyFarm.Connect(this, &BaseChallengeMode::CalculateCurrentValue);
    // Creating the timer is what sets Update going.
    _timer.emplace(WORK_TIME);
    AimArmyAt(FarmPoint());
}

void BaseChallengeMode::EndFight() {
    G::GetLevel()->MainFarm()->Enable();
    // Hits stop counting here; BeginFight connects the handler again for the next fight.
    FarmPoint()->OnApplyFarm.Disconnect(this);
    FarmPoint()->Disable();
}

Routine BaseChallengeMode::SendWave() {
    Vibration::VibrateHeavy();
    _completeTierFeedback->Play();
    co_await Tweens::Scale(_explosionWave.Get(), 1, 0.85f, Ease::InCubic);
    // Back to nothing, so that the next wave grows from the start again.
    _explosionWave->SetLocalScale(Vec3(0));
}

void BaseChallengeMode::OnCloseFinished() {
    _isOnStage = false;
    // Launch hid the hud. With no tier complete there is nothing to show, so it returns at once.
    if (_completedTierIndex < 0) return ChallengeHud::Show();
    UI::ShowWindow<ChallengeResultWindow>(CollectRewards());
}

// The ordinary prizes are those of the highest tier alone; every tier reached gives what it unlocks, once.
std::vector<ConfChallengeReward> BaseChallengeMode::CollectRewards() const {
    const Configs& configs = G::GetConfigs();
    std::vector<ConfChallengeReward> rewards;
    for (int i = 0; i <= _completedTierIndex; ++i) {
        const ConfChallengeTier& tier = _challenge->tiers[i];
        const ConfChallengeReward* bonus = FirstRewardOf<ConfBonus>(tier);
        const ConfChallengeReward* unlock = FirstRewardOf<ConfInventoryItem>(tier);
        // When tier index 2 is the highest reached, the ordinary prizes of 0 and 1 are passed
        // over. The tier's bonus and unlock are left out here, because the checks below decide on
        // them.
        for (const ConfChallengeReward& reward : tier.rewards)
            if (i == _completedTierIndex && &reward != bonus && &reward != unlock) rewards.push_back(reward);
        // A bonus that the player has already unlocked is not given again.
        if (bonus && !G::GetPlayer().Bonuses().BonusIsEnhanced(configs.Get<ConfBonus>(bonus->proto_id).bonus_type))
            rewards.push_back(*bonus);
        if (unlock && !Save::Inventory().IsPurchased(unlock->proto_id)) {
            rewards.push_back(*unlock);
            // The event goes out while the list is being gathered, so each call of this method
            // reports the unlock; call it once per finished challenge.
            ReportUnlock(configs.Get<ConfInventoryItem>(unlock->proto_id).itemType);
        }
    }
    return rewards;
}
