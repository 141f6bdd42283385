/*
 * Holds the prizes of a run until they are paid, once, by one of several ways. OnShow stores them
 * and starts the chosen reward section; its result pays them multiplied or plain, and then Defer
 * restores the HUD and closes. A settle-up signal or an outside call to TryTakeRewards can pay the
 * plain prizes first. These ways meet in TakeRewards, where the shared list is emptied, so
 * whichever comes second finds nothing to pay.
 */
#include "ui/challenges/ChallengeResultWindow.h"

#include "core/G.h"
#include "core/Session.h"
#include "engine/math/Saturate.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/TransformExtensions.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/challenges/ChallengeHud.h"

void ChallengeResultWindow::Describe(Fields& fields) {
    fields("rewardButton", _rewardButton)("miniGameRewardButton", _miniGameRewardButton);
    fields("item", _itemPrefab)("row1", _row1)("row2", _row2);
}

void ChallengeResultWindow::OnInit() {
    _rewardButton->Hide();
    _miniGameRewardButton->Hide();
    // No autosave while prizes are owed: the list lives in this window and the save would not yet
    // hold them.
    G::PostponeAutosaveWhile(this, [this] { return !_rewards.empty(); });
    G::OnSettleUp().Connect(this, [this] { TryTakeRewards(); });
    ListenRemoteData();
}

BaseRewardSection* ChallengeResultWindow::TargetRewardSection() const {
    return Choose(_rewardButton, _miniGameRewardButton);
}

void ChallengeResultWindow::OnShow(std::vector<ConfChallengeReward> rewards) {
    BaseRewardSection* section = TargetRewardSection();
    section->Show();
    section->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    section->Begin();
    _rewards = std::move(rewards);
    TransformExtensions::DestroyChilds(_row1);
    TransformExtensions::DestroyChilds(_row2);
    // With 7 prizes the rows get 5 and 2; with exactly 5 the second row stays off.
    _row2->SetActive(std::ssize(_rewards) > ITEM_PER_ROW);
    for (int i = 0; const ConfChallengeReward& reward : _rewards)
        Assets::Create(_itemPrefab.Get(), i++ < ITEM_PER_ROW ? _row1 : _row2)->Init(reward);
}

void ChallengeResultWindow::OnRewardSectionResult(EnumRewardResult result) {
    if (result != EnumRewardResult::NEED_REWARD) return Continue();
    ProductStatistics::RewardedVideoShown("reward_challenge_loot");
    TakeRewards(TargetRewardSection()->Power());
    Defer();
}

void ChallengeResultWindow::Continue() {
    TakeRewards(1);
    Defer();
}

bool ChallengeResultWindow::TryTakeRewards() {
    const bool isOwed = !_rewards.empty();
    TakeRewards(1);
    return isOwed;
}

// The list is emptied before the first prize is applied, so a repeated call pays nothing. A count
// of 40 with a multiplier of 3 gives 120, and the product saturates instead of wrapping round.
void ChallengeResultWindow::TakeRewards(int multiplier) {
    for (const ConfChallengeReward& reward : std::exchange(_rewards, {}))
        G::GetSession()->ApplyItem(reward.proto_id, SaturatingMul(reward.count, Saturate<uint32_t>(multiplier)));
}

void ChallengeResultWindow::Defer() {
    // A late result can arrive after the window has closed, and the HUD must not be brought back a
    // second time then.
    if (IsClosed()) return;
    ChallengeHud::Show();
    Close();
}
