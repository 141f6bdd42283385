/*
 * Reads the player's experience afresh on enabling and at each update, so nobody has to report a
 * change to the bar.
 */
#include "ui/widgets/progress/ExpProgressBar.h"

#include "battle/balance/BalanceHelper.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/canvas/Label.h"

void ExpProgressBar::Describe(Fields& fields) {
    fields("view", _view)("filledImage", _filledImage)("lvlText", _lvlText)("clickerType", _clickerType);
}

void ExpProgressBar::Sync() {
    // The kind is tested first because it is empty until it is set, and the later tests read it.
    const bool hasExp = _clickerType && Player::HasExp(*_clickerType) && G::GetPlayer().HasFarmer(*_clickerType);
    _view->SetActive(hasExp);
    if (!hasExp) return;

    const EnumClickerType type = *_clickerType;
    const float exp = G::GetPlayer().GetFarmerExp(type);
    const int level = BalanceHelper::ExpLevel(type, exp);
    // The label is written only when the level changes; the initial -1 makes the first level count
    // as a change.
    if (std::exchange(_previousLevel, level) != level) _lvlText->SetParameter("LEVEL_NUM", level);

    const float low = level > 0 ? BalanceHelper::TargetExpForLevel(type, level - 1) : 0;
    const float high = BalanceHelper::TargetExpForLevel(type, level);
    // The bar covers the current level alone: with bounds of 100 and 300, an experience of 150
    // fills a quarter.
    _filledImage->SetLocalScale({InverseLerp(low, high, exp), 1, 1});
}
