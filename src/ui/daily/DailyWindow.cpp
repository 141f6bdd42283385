/*
 * Shows the ladder as a grid and pays the coins straight into the player's account. OnShow picks a
 * reward section, hides the other windows and fills the rows; the section's answer then pays and
 * closes. _isClosing is shared by both ways out, so one showing pays at most once. Either way
 * TakeReward runs before ResetTime, and the hidden windows are restored before Close.
 */
#include "ui/daily/DailyWindow.h"

#include "core/G.h"
#include "core/Player.h"
#include "core/rewards/DailyReward.h"
#include "progression/offers/CoinGifts.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"

namespace {
constexpr char PLACEMENT[] = "reward_daily";
}

void DailyWindow::Describe(Fields& fields) {
    fields("rewardSection", _rewardSection)("miniGameReward", _miniGameReward)("view", _viewPrefab)("title", _title);
    fields("row1", _row1)("row2", _row2)("row3", _row3);
}

void DailyWindow::OnInit() {
    for (BaseRewardSection* section : {_rewardSection.Get(), _miniGameReward.Get()}) {
        section->Hide();
        section->SetPlacement(PLACEMENT);
    }
    // Read once here for both the grid and the payout, so that they agree.
    _playerDamagePerMinute = CoinGifts::DamagePerMinute();
    ListenRemoteData();
}

BaseRewardSection* DailyWindow::TargetRewardSection() const {
    return Choose(_rewardSection, _miniGameReward);
}

void DailyWindow::OnShow(std::shared_ptr<DailyReward> ladder) {
    _dailyReward = std::move(ladder);
    _isClosing = false;
    BaseRewardSection* section = TargetRewardSection();
    // The index can equal the day count once the last day is taken; the remainder wraps it, so 9
    // in a ladder of 9 looks up day 0.
    _canPowerAmount = _dailyReward->GetItemForTheDay(_dailyReward->DayIndex() % _dailyReward->DaysCount()).canMultiplie;
    section->ShowRewardButton(_canPowerAmount);
    section->Show();
    section->Begin();
    section->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    _hidedWindows.HideAll({this});
    FillGrid();
}

void DailyWindow::FillGrid() {
    CreateView(*_row1, 0);
    CreateView(*_row2, 3);
    CreateView(*_row3, 6);
}

void DailyWindow::CreateView(const SceneObject& row, int dayIndex) {
    for (SceneObject* slot : row.Children()) {
        for (SceneObject* old : slot->Children()) old->Destroy();
        const int day = dayIndex + slot->SiblingIndex();
        // Days beyond the ladder leave no gap in their row.
        slot->SetActive(day < _dailyReward->DaysCount());
        // Goes on rather than returning, so that the remaining slots are switched off too.
        if (day >= _dailyReward->DaysCount()) continue;
        DailyRewardView* view =
            DailyRewardView::Create(_viewPrefab, slot, *_dailyReward, day, true, _playerDamagePerMinute);
        if (day == _dailyReward->DayIndex()) _todayReward = view;
    }
}

void DailyWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::SKIP:
        case EnumRewardResult::FAIL:
            if (std::exchange(_isClosing, true)) return;
            TakeReward();
            StartRoutine(Closing());
            return;
        case EnumRewardResult::NEED_REWARD: return OnPlayerNeedReward();
    }
    // Each case above returns, so only a value outside them gets here.
    throw std::out_of_range("result");
}

void DailyWindow::OnPlayerNeedReward() {
    if (std::exchange(_isClosing, true)) return;
    ProductStatistics::RewardedVideoShown(PLACEMENT);
    UI::ShowWindow<CoinsCounterWindow>();
    _powerAmount = _canPowerAmount ? TargetRewardSection()->Power() : 1;
    TakeReward();
    _hidedWindows.Restore();
    _dailyReward->ResetTime();
    Close();
}

// Pays minutes times damage times multiplier, rounded down: 5 minutes at 2.5 with a multiplier of
// 3 make 37.5, paid as 37. The day moves on only after the payment.
void DailyWindow::TakeReward() {
    const std::optional<ConfRewardItem> item = _dailyReward->TryGetReward();
    if (!item) return;
    // In doubles, where minutes times the multiplier cannot wrap; the player's account saturates.
    G::GetPlayer().AddEarnedCoins(
        std::floor(static_cast<double>(_playerDamagePerMinute) * item->item.amount * _powerAmount));
    UI::GetOrCreateWindow<CoinsCounterWindow>()->SyncCoinsCounter(true);
    _dailyReward->SetDayIndex(_dailyReward->DayIndex() + 1);
}

Routine DailyWindow::Closing() {
    if (_todayReward) _todayReward->ChangeBackground(DailyRewardView::BackgroundEnum::RECEIVED);
    // Gives the received look a frame on screen before the window goes.
    co_await NextFrame();
    _hidedWindows.Restore();
    _dailyReward->ResetTime();
    Close();
}
