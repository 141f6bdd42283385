/*
 * Lists the power of each kind of unit and the total. ROWS fixes the order and the label terms;
 * each showing clones one row per entry and fills it from the player, and hiding destroys the
 * clones. The figures are read once per showing and do not follow later changes.
 */
#include "ui/settings/StatsWindow.h"

#include "battle/balance/UnitBalance.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfUnits.h"
#include "foundation/scene/TransformExtensions.h"

namespace {
struct Row {
    EnumClickerType type;
    const char* term;
};

// From the top down.
constexpr Row ROWS[] = {{EnumClickerType::TAP, "clickPower"},    {EnumClickerType::SIMPLE, "soldiersPower"},
                        {EnumClickerType::PANZER, "tanksPower"}, {EnumClickerType::HELICOPTER, "helicopterPower"},
                        {EnumClickerType::ROBOT, "robotsPower"}, {EnumClickerType::SATELLITE, "satellitePower"}};

float PowerOf(const Player& player, EnumClickerType type) {
    // Taps have no group of units to ask, so their power comes from the level alone.
    if (type == EnumClickerType::TAP) return TapBalance::Power(player.GetFarmerLevel(type));
    const BaseFarmer* group = player.TryGetClicker(type);
    // A kind without a group shows 0, and its row still appears.
    return group ? group->DamagePerSecond() : 0;
}
}  // namespace

void ClickInfo::Describe(Fields& fields) {
    fields("icon", _icon)("clicker", _clicker)("value", _value);
}

void ClickInfo::Init(EnumClickerType clickerType, float clickerPower) {
    // Each type stands once in ROWS, so at most one term is set; a type missing there would keep
    // the label as it was.
    for (const Row& row : ROWS)
        if (row.type == clickerType) _clicker->SetTerm(row.term);
    if (const ConfFarm* conf = G::GetPlayer().GetConfFarmFromType(clickerType)) _icon->SetSprite(conf->iconPath);
    _value->SetText(FloatExtension::Format(clickerPower));
}

void StatsWindow::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("clickInfo", _clickInfo)("armyStats", _armyStats)("totalDamage", _totalDamage);
}

void StatsWindow::OnInit() {
    _closeButton->OnClick.Connect(this, &StatsWindow::Hide);
}

void StatsWindow::ShowAgain() {
    // Showing twice without hiding would add six more rows below the first six.
    if (!IsVisible()) Show(&G::GetPlayer());
}

void StatsWindow::OnShow(Player* player) {
    for (const Row& row : ROWS)
        _clickInfo->Object()->Clone(_armyStats)->GetComponent<ClickInfo>()->Init(row.type, PowerOf(*player, row.type));
    // Asked of the player, not summed from the rows above.
    _totalDamage->SetParameter("TOTAL_DAMAGE", FloatExtension::Format(player->GetDamagePerSecond()));
}

void StatsWindow::OnHidden() {
    // The next showing then starts from an empty list.
    TransformExtensions::DestroyChilds(_armyStats);
}
