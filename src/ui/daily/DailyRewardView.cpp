#include "ui/daily/DailyRewardView.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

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
