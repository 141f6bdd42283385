/*
 * Sets how much of the cover is left and the caption on it. The shorter SetProgress only makes the
 * caption and leaves the rest to the longer one.
 */
#include "ui/widgets/progress/ProgressSectionCaptioned.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/math/Saturate.h"
#include "foundation/extensions/FloatExtension.h"

void ProgressSectionCaptioned::Describe(Fields& fields) {
    fields("text", _text)("renderer", _renderer);
}

void ProgressSectionCaptioned::SetProgress(uint64_t currentValue, uint32_t targetValue) {
    // Stops at 0 once the target is passed, where plain unsigned subtraction would wrap to a huge
    // number.
    const uint64_t missing = SaturatingSub<uint64_t>(targetValue, currentValue);
    SetProgress(currentValue, targetValue, FloatExtension::Format(static_cast<float>(missing)));
}

void ProgressSectionCaptioned::SetProgress(uint64_t currentValue, uint32_t targetValue, std::string text) {
    // A target of 0 counts as reached and is never divided by. A value of 30 out of 120 gives
    // 0.25, which leaves 0.75 of the cover.
    const float fadeAmount =
        currentValue < targetValue ? static_cast<float>(currentValue) / static_cast<float>(targetValue) : 1;
    _renderer->SetFillAmount(1 - fadeAmount);
    _text->SetText(std::move(text));
}
