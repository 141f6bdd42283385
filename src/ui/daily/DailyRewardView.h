// One day of the daily ladder.
#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

class DailyReward;
class Image;
class Label;
struct ConfRewardItem;

class DailyRewardView : public Component {
public:
    enum class BackgroundEnum { DEFAULT, RECEIVED, LAST_DAY };

    // The cell of one day of `ladder` in `slot`: earned, today's (when `todayIsDue`), to come, or the last.
    static DailyRewardView* Create(const Template<DailyRewardView>& prefab, SceneObject* slot,
                                   const DailyReward& ladder, int day, bool todayIsDue, float damagePerMinute);
    // What a gift of minutes of damage pays. Saturates.
    static uint32_t CoinsFor(const ConfRewardItem& item, float damagePerMinute);

    void SetItemView(std::string_view iconPath, std::string timeMessage, std::string value);
    void SetReceivedView(std::string timeMessage);
    // Today's.
    void SetNewView();
    void ChangeBackground(BackgroundEnum background);

private:
    void Describe(Fields& fields) override;

    Ref<Image> _background;
    Ref<Image> _icon;
    Ref<Label> _message;
    Ref<Label> _time;
    Color _defaultBackground;
    Color _getBackground;
    Color _currentBackground;
    Color _lastDayBackground;
    Ref<SceneObject> _newVFX;
    Ref<SceneObject> _receivedMarker;
    Ref<SceneObject> _amountContainer;
    Ref<SceneObject> _glowObject;
    Ref<SceneObject> _lastDayVFX;
};
