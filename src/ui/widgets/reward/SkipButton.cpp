/*
 * Passes clicks on the button to the one stored handler, and shows or hides the button's object.
 */
#include "ui/widgets/reward/SkipButton.h"

#include "engine/canvas/controls/Button.h"

void SkipButton::Describe(Fields& fields) {
    fields("button", _button);
}

void SkipButton::Awake() {
    _button->OnClick.Connect(this, [this] {
        // Calls a copy, so a handler that replaces itself through SetHandler does not destroy the
        // function that is still running.
        if (const auto callback = _callback) callback();
    });
}

void SkipButton::SetViewShown(bool isShown) {
    _button->Object()->SetActive(isShown);
}
