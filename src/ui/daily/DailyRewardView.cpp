/*
 * Builds and restyles the cell of one day. Create derives the day's state from the ladder's day
 * index, computes its coins, and then layers the looks on a fresh copy of the template.
 * SetItemView comes first because it ends in the default colour, which the received, today and
 * last-day looks then replace. Owners call ChangeBackground later, when today's reward is taken.
 */
#include "ui/daily/DailyRewardView.h"

#include "core/rewards/DailyReward.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/math/Saturate.h"
#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/pool/Assets.h"

DailyRewardView* DailyRewardView::Create(const Template<DailyRewardView>& prefab, SceneObject* slot,
                                         const DailyReward& ladder, int day, bool todayIsDue, float damagePerMinute) {
    // With a day index of 2, days 0 and 1 are earned, and day 2 is today's if it is due; otherwise
    // its title reads "Day 3".
    const bool isToday = todayIsDue && day == ladder.DayIndex();
    const bool isEarned = day < ladder.DayIndex();
    const std::string title = fmt::format("{} {}",
                                          Localization::Translate(isEarned  ? "Earned"
                                                                  : isToday ? "Today"
                                                                            : "Day"),
                                          isEarned || isToday ? "" : std::to_string(day + 1));
    // at() throws for a day outside the ladder, so callers check the day against DaysCount first.
    const uint32_t coins = CoinsFor(ladder.Rewards().days.at(day).items.reserveItem, damagePerMinute);

    DailyRewardView* view = Assets::Create(prefab, slot);
    view->SetItemView(ladder.GetItemForTheDay(day).iconPath, title, FloatExtension::Format(static_cast<float>(coins)));
    if (isEarned) view->SetReceivedView(Localization::Translate("Earned"));
    if (isToday) view->SetNewView();
    // Comes last so that this colour wins, even for a final day already earned, whose received
    // marker stays on.
    if (day + 1 == ladder.DaysCount()) view->ChangeBackground(BackgroundEnum::LAST_DAY);
    return view;
}

uint32_t DailyRewardView::CoinsFor(const ConfRewardItem& item, float damagePerMinute) {
    // At 12.5 damage a minute, an amount of 30 gives 375 coins.
    return Saturate<uint32_t>(damagePerMinute * static_cast<float>(item.item.amount));
}

void DailyRewardView::Describe(Fields& fields) {
    fields("background", _background)("icon", _icon)("message", _message)("time", _time);
    fields("defaultColor", _defaultBackground)("receivedColor", _getBackground);
    fields("todayColor", _currentBackground)("lastDayColor", _lastDayBackground);
    fields("newVFX", _newVFX)("receivedMarker", _receivedMarker)("amountContainer", _amountContainer);
    fields("glow", _glowObject)("lastDayVFX", _lastDayVFX);
}

void DailyRewardView::SetItemView(std::string_view iconPath, std::string timeMessage, std::string value) {
    _icon->SetSprite(iconPath);
    _message->SetText(std::move(value));
    _time->SetText(std::move(timeMessage));
    ChangeBackground(BackgroundEnum::DEFAULT);
}

void DailyRewardView::SetReceivedView(std::string timeMessage) {
    _message->SetText(std::move(timeMessage));
    ChangeBackground(BackgroundEnum::RECEIVED);
}

void DailyRewardView::SetNewView() {
    _background->SetColor(_currentBackground);
    _receivedMarker->SetActive(false);
    for (SceneObject* part : {_icon->Object(), _message->Object(), _newVFX.Get(), _amountContainer.Get()})
        part->SetActive(true);
}

// RECEIVED and LAST_DAY also switch objects, and no case undoes another: DEFAULT after RECEIVED
// brings back the colour but not the hidden amount.
void DailyRewardView::ChangeBackground(BackgroundEnum background) {
    switch (background) {
        case BackgroundEnum::DEFAULT: _background->SetColor(_defaultBackground); break;
        case BackgroundEnum::RECEIVED:
            _background->SetColor(_getBackground);
            _receivedMarker->SetActive(true);
            for (SceneObject* part : {_message->Object(), _amountContainer.Get(), _glowObject.Get()})
                part->SetActive(false);
            break;
        case BackgroundEnum::LAST_DAY:
            _background->SetColor(_lastDayBackground);
            _lastDayVFX->SetActive(true);
            break;
    }
}
