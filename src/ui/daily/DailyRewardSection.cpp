#include "ui/daily/DailyRewardSection.h"

#include "core/rewards/DailyReward.h"
#include "engine/math/Saturate.h"
#include "engine/text/Localization.h"
#include "foundation/config/EnumHelper.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"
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
    const std::optional<ConfRewardItem> today = dailyReward.TryGetReward();
    _canPowerAmount = today && today->canMultiplie;
    if (today) {
        if (!_canPowerAmount) _rewardSection->HideRewardButton();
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
        if (day >= _dailyReward->DaysCount()) return;
        const bool isToday = isAvailable && day == _dailyReward->DayIndex();
        const bool isEarned = day < _dailyReward->DayIndex();
        const std::string title = fmt::format("{} {}",
                                              Localization::Translate(isEarned  ? "Earned"
                                                                      : isToday ? "Today"
                                                                                : "Day"),
                                              isEarned || isToday ? "" : std::to_string(day + 1));
        const uint32_t coins = CoinsFor(_dailyReward->Rewards().days[day].items.reserveItem);

        DailyRewardView* view = Assets::Create(_viewPrefab, slot);
        view->SetItemView(_dailyReward->GetItemForTheDay(day).iconPath, title,
                          FloatExtension::Format(static_cast<float>(coins)));
        if (isEarned) view->SetReceivedView(Localization::Translate("Earned"));
        if (isToday) {
            _todayReward = view;
            view->SetNewView();
        }
        if (day + 1 == _dailyReward->DaysCount()) view->ChangeBackground(DailyRewardView::BackgroundEnum::LAST_DAY);
    }
}

uint32_t DailyRewardSection::CoinsFor(const ConfRewardItem& item) const {
    return Saturate<uint32_t>(_playerDamagePerMinute * static_cast<float>(item.item.amount));
}

void DailyRewardSection::OnRewardSectionResult(EnumRewardResult result) {
    if (result != EnumRewardResult::NEED_REWARD) return TakeReward(1);
    ProductStatistics::RewardedVideoShown("reward_daily");
    UI::ShowWindow<CoinsCounterWindow>();
    TakeReward(_canPowerAmount ? _rewardSection->Power() : 1);
}

void DailyRewardSection::TakeReward(int packs) {
    const std::optional<ConfRewardItem> item = _dailyReward->TryGetReward();
    if (!item) return;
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
