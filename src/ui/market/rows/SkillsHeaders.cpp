/*
 * Fills the line above a skill table, either with remaining and total skill points or with the
 * robots' power. For the points header InitView connects the reset button and loads the icon
 * before the first UpdateView.
 */
#include "ui/market/rows/SkillsHeaders.h"

#include "battle/skills/SkillsHelper.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/extensions/FloatExtension.h"
#include "foundation/records/conf/ConfUnits.h"

void GameMarketDefaultSkillsHeader::Describe(Fields& fields) {
    fields("text", _skillsText)("resetButton", _resetButton);
}

void GameMarketDefaultSkillsHeader::InitView(const ConfFarm& config) {
    // The kind is copied into the handler, so a later click does not depend on config still being
    // there.
    _resetButton->OnClick.Connect(this, [this, kind = config.type] { OnResetClick(kind); });
    // The text written by UpdateView refers to this list by position: index 0 is the icon loaded
    // here.
    _skillsText->SetSprites({Sprite::Load(SkillsHelper::GetSkillPointIconPath(config.type, true))});
    UpdateView(config);
}

void GameMarketDefaultSkillsHeader::UpdateView(const ConfFarm& config) {
    const EnumConsumable points = SkillsHelper::GetConsumableType(config.type);
    const Player& player = G::GetPlayer();
    // With 3 points left of 10 this reads 3/10, followed by the icon.
    _skillsText->SetText(fmt::format("{0}/{1} <sprite index=0>", player.GetRemainingConsumableItem(points),
                                     player.GetTotalConsumableItem(points)));
}

void GameMarketRobotSkillsHeader::Describe(Fields& fields) {
    fields("text", _text);
}

void GameMarketRobotSkillsHeader::UpdateView(const ConfFarm& config) {
    // Without robots the power is shown as 0.
    const BaseFarmer* robots = G::GetPlayer().TryGetClicker(config.type);
    _text->SetText(Localization::Translate("skillDescRobotPower") + ": " +
                   FloatExtension::Format(robots ? robots->Power() : 0));
}
