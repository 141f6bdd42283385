/*
 * Gives skills their common access to the config and their common market texts. The getters all go
 * through Conf, so they need SetConf to have been called, while the text helpers need only a level
 * and a function that gives the value at a level.
 */
#include "battle/skills/BaseSkill.h"

#include "battle/skills/SkillsHelper.h"
#include "foundation/log/Error.h"
#include "foundation/records/conf/ConfUnits.h"

using enum GameMarketInfoNumberFormat;

// Checks before it dereferences, so a skill without a config is reported by name of the problem.
// Ask HasConf first where a missing config is normal.
const ConfSkill& BaseSkill::Conf() const {
    Error::Verify(HasConf(), "The skill has no config");
    return *_conf;
}

uint32_t BaseSkill::ID() const {
    return Conf().id;
}
int BaseSkill::Order() const {
    return Conf().applyingOrder;
}
const std::string& BaseSkill::Title() const {
    return Conf().title;
}
const std::string& BaseSkill::Description() const {
    return Conf().description;
}
const std::string& BaseSkill::IconPath() const {
    return Conf().iconPath;
}
// The default price is in skill points and grows by one every ten levels: 1 at level 9, 2 at level
// 10. Skills paid for otherwise override it.
uint64_t BaseSkill::GetCost(uint32_t level) const {
    return SkillsHelper::GetSkillPointCost(level);
}

std::string BaseSkill::GetChanceInfo(uint32_t level, const GameMarket::ValueAtLevel& calc) {
    return GameMarket::InfoLine("skillDescChance", level, calc, PERCENT);
}

std::string BaseSkill::GetCritInfo(uint32_t level, const GameMarket::ValueAtLevel& calc) {
    return GameMarket::InfoLine("skillDescCritMult", level, calc, PERCENT);
}

std::string BaseSkill::GetExpInfo(uint32_t level, const GameMarket::ValueAtLevel& calc) {
    return GameMarket::InfoLine("skillDescEXPGain", level, calc, PERCENT);
}

// Passes an empty term, so the line has no label, and wraps the number in a rich text size tag.
std::string BaseSkill::GetRobotSkillProfit(uint32_t level, const GameMarket::ValueAtLevel& calc) {
    return "<size=40>" + GameMarket::GetInfoPattern("", level, calc, BIG_NUMBER) + "</size>";
}
