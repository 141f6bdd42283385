/*
 * Writes a time span with its largest unit that is not zero and, for hours and minutes, the unit
 * below it, then puts the text on the label.
 */
#include "ui/widgets/TimerView.h"

#include <fmt/core.h>

#include "engine/canvas/Label.h"
#include "engine/math/Saturate.h"

void TimerView::Describe(Fields& fields) {
    fields("remainingTimeText", _remainingTimeText);
}

std::string TimerView::GetTextFromTimeSpine(TimeSpan time) {
    using Localization::Translate;
    const uint64_t total = Saturate<uint64_t>(time.TotalSeconds());
    // The remainder drops whole days: 93,600 seconds are 26 hours, which leaves 2 hours and 0
    // minutes.
    const uint64_t hours = total / 3600 % 24;
    const uint64_t minutes = total / 60 % 60;
    const uint64_t seconds = total % 60;
    if (hours > 0) return fmt::format("{} {} {} {}", hours, Translate("Hour"), minutes, Translate("Min"));
    if (minutes > 0) return fmt::format("{} {} {} {}", minutes, Translate("Min"), seconds, Translate("Sec"));
    return fmt::format("{} {}", seconds, Translate("Sec"));
}

void TimerView::SetText(std::string text) {
    _remainingTimeText->SetText(std::move(text));
}
