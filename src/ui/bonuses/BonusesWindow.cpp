/*
 * Builds the bonus bar: each bonus gets a button and from then on drives it through InitView. The
 * bar starts hidden until ShowButtons is called.
 */
#include "ui/bonuses/BonusesWindow.h"

#include "engine/canvas/RectTransform.h"
#include "foundation/pool/Assets.h"
#include "progression/bonuses/PlayerBonus.h"
#include "ui/bonuses/BonusButton.h"

void BonusesWindow::Describe(Fields& fields) {
    fields("view", _view)("bannerOffset", _bannerOffset)("button", _button)("buttonsContainer", _buttonsContainer);
}

// Adds buttons without removing earlier ones, so a second call would double the bar.
void BonusesWindow::Init(const std::vector<Ref<PlayerBonus>>& bonuses) {
    for (PlayerBonus* bonus : bonuses) {
        BonusButton* button = Assets::Create(_button, _buttonsContainer);
        button->Object()->SetName(std::string(EnumName(bonus->Type())));
        bonus->InitView(button);
    }
    HideButtons();
}

void BonusesWindow::OnShowed() {
    // Only y is replaced; x keeps its present value.
    _bannerOffset->SetOffsetMin({_bannerOffset->OffsetMin().x, 250});
}
