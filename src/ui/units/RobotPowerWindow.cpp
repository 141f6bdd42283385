/*
 * Shows a number asked for afresh every frame and passes clicks on the button to whoever listens
 * to OnClick.
 */
#include "ui/units/RobotPowerWindow.h"

#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/extensions/FloatExtension.h"

void RobotPowerWindow::Describe(Fields& fields) {
    fields("powerText", _powerText)("powerButton", _powerButton);
}

void RobotPowerWindow::OnInit() {
    _powerButton->OnClick.Connect(this, [this] { OnClick(); });
}

void RobotPowerWindow::Update() {
    // Until a delegate is set, the label keeps its text.
    if (_powerDelegate) _powerText->SetText(FloatExtension::Format(_powerDelegate()));
}
