/*
 * Pays out the daily ladder by way of an event. Init asks the ladder for today's reward, sets up
 * either the buttons or the countdown, and builds the cells of the days. An answer from the
 * buttons leads to TakeReward, which hands the coins to OnNeedReward's subscribers and moves the
 * ladder on. Cells and payout use the damage rate read in Init, so the sum shown matches the sum
 * in a pack.
 */
#include "ui/daily/DailyRewardSection.h"

#include "core/rewards/DailyReward.h"
#include "foundation/config/EnumHelper.h"
#include "progression/offers/CoinGifts.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/widgets/TimerView.h"

namespace {
constexpr int DAYS_IN_FIRST_ROW = 4;
}

void DailyRewardSection::Describe(Fields& fields) {
    fields("rewardSection", _rewardSection)("timer", _timerView)("day", _viewPrefab)("row1", _row1)("row2", _row2);
}

bool DailyRewardSection::HasReward() const {
    return _dailyReward && _dailyReward->TryGetReward();
}

void DailyRewardSection::Init(DailyReward& dailyReward) {
    _dailyReward = &dailyReward;
    // Asked before any cell is built, because asking can restart the ladder and the cells read its
    // day index.
    const std::optional<ConfRewardItem> today = dailyReward.TryGetReward();
    _canPowerAmount = today && today->canMultiplie;
    if (today) {
        // A section built again on a later day may have hidden it for an earlier one.
        _rewardSection->ShowRewardButton(_canPowerAmount);
        _rewardSection->Show();
        _rewardSection->Begin();
        _rewardSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    } else {
        _rewardSection->Hide();
    }
    _timerView->Object()->SetActive(!today);

    _playerDamagePerMinute = CoinGifts::DamagePerMinute();
    for (DailyRewardView* old : GetComponentsInChildren<DailyRewardView>(Inactive::Include)) old->Object()->Destroy();
    CreateView(*_row1, 0, today.has_value());
    CreateView(*_row2, DAYS_IN_FIRST_ROW, today.has_value());
}

void DailyRewardSection::CreateView(const SceneObject& row, int firstDay, bool isAvailable) {
    for (SceneObject* slot : row.Children()) {
        const int day = firstDay + slot->SiblingIndex();
        // Slots come in day order, so nothing after this one can have a day either. In the second
        // row the slot with index 1 is day 4 + 1 = 5, counted from zero.
        if (day >= _dailyReward->DaysCount()) return;
        DailyRewardView* view =
            DailyRewardView::Create(_viewPrefab, slot, *_dailyReward, day, isAvailable, _playerDamagePerMinute);
        if (isAvailable && day == _dailyReward->DayIndex()) _todayReward = view;
    }
}

uint32_t DailyRewardSection::CoinsFor(const ConfRewardItem& item) const {
    return DailyRewardView::CoinsFor(item, _playerDamagePerMinute);
}

void DailyRewardSection::OnRewardSectionResult(EnumRewardResult result) {
    // Any answer but NEED_REWARD pays a single pack.
    if (result != EnumRewardResult::NEED_REWARD) return TakeReward(1);
    ProductStatistics::RewardedVideoShown("reward_daily");
    UI::ShowWindow<CoinsCounterWindow>();
    TakeReward(_canPowerAmount ? _rewardSection->Power() : 1);
}

void DailyRewardSection::TakeReward(int packs) {
    const std::optional<ConfRewardItem> item = _dailyReward->TryGetReward();
    if (!item) return;
    // Worked out before the day moves on; the multiplier counts packs and leaves the coins in each
    // unchanged.
    const ConfItemAmount coins(CoinsFor(*item), EnumHelper::LootIdFromConsumableType(EnumConsumable::COIN));
    _dailyReward->SetDayIndex(_dailyReward->DayIndex() + 1);
    OnNeedReward(Delivery(packs, RewardsPack({coins})));

    _rewardSection->Hide();
    _timerView->Object()->SetActive(true);
    _todayReward->ChangeBackground(DailyRewardView::BackgroundEnum::RECEIVED);
    _dailyReward->ResetTime();
}

void DailyRewardSection::Update() {
    if (_dailyReward && !HasReward()) _timerView->SetRemainingTime(_dailyReward->TimeToNextReward());
}
