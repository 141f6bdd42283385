/*
 * Gives the elements of a market table their market and their vertical place, and passes a row's
 * purchases on from its view.
 */
#include "ui/market/rows/GameMarketField.h"

#include "engine/canvas/RectTransform.h"
#include "ui/market/rows/GameMarketFieldView.h"

// Market is stored before OnInit runs, so an override can already use it.
void GameMarketTableElement::Init(GameMarket* market) {
    Market = market;
    OnInit();
}

void GameMarketTableElement::SetYPosition(float y) {
    RectTransform* rect = RectTransform::Of(this);
    rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
}

float GameMarketTableElement::GetHeight() {
    return RectTransform::Of(this)->Height();
}

void GameMarketField::Describe(Fields& fields) {
    fields("view", _view);
}

// A row without a view has nothing to relay and skips this.
void GameMarketField::OnInit() {
    if (_view)
        _view->OnBuyUpgrade.Connect(
            this, [this](GameMarketClickType type, uint32_t id, bool byReward) { OnBuyUpgrade(type, id, byReward); });
}

// The active flag is read before it is overwritten; afterwards the answer would be false every
// time.
bool GameMarketField::SetShown(bool shown) {
    const bool changes = Object()->IsActiveSelf() != shown;
    Object()->SetActive(shown);
    return changes;
}
