// A label that shows a remaining time in words: "2 h 5 min", "4 min 30 s", "12 s".
#pragma once

#include <string>

#include "core/time/DateTime.h"
#include "engine/scene/Component.h"

class Label;

class TimerView : public Component {
public:
    void SetRemainingTime(TimeSpan time) { SetText(GetTextFromTimeSpine(time)); }
    // Whole days are left out, and a time that has passed reads as 0.
    static std::string GetTextFromTimeSpine(TimeSpan time);
    void SetText(std::string text);

    void Show() { Object()->Children().front()->SetActive(true); }
    void Hide() { Object()->Children().front()->SetActive(false); }

private:
    void Describe(Fields& fields) override;

    Ref<Label> _remainingTimeText;
};
