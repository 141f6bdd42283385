/*
 * Opens the hangar with the other windows cleared away, and on the close button brings them back,
 * closes the hangar and hides this window.
 */
#include "ui/hangar/HangarButtonWindow.h"

#include "battle/hangar/HangarBase.h"
#include "battle/level/Level.h"
#include "core/G.h"
#include "engine/canvas/controls/Button.h"

void HangarButtonWindow::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("view", _closeButtonView);
}

void HangarButtonWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &HangarButtonWindow::OnCloseButtonClick);
}

void HangarButtonWindow::OnOpenButtonClick() {
    HangarBase* hangar = G::GetLevel()->Hangar();
    if (!hangar || hangar->IsOpen()) return;
    // This window stays up because it holds the button that leads back.
    _hidedWindows.HideAll({this});
    hangar->Open();
    _closeButtonView->SetActive(true);
}

void HangarButtonWindow::OnCloseButtonClick() {
    _hidedWindows.Restore();
    G::GetLevel()->Hangar()->Close();
    _closeButtonView->SetActive(false);
    Hide();
}
