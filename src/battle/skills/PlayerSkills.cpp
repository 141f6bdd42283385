/*
 * Words the lab's skills in two ways. Cooldowns and soldiers' power get a line built here, with a
 * sign and a unit around each value; boosts and criticals go through the market's own percent
 * line.
 */
#include "battle/skills/PlayerSkills.h"

#include <fmt/format.h>

#include "engine/text/Localization.h"
#include "foundation/extensions/FloatExtension.h"

namespace {

// The lab asks with the level that a research reaches, so this line looks one level back.
std::string ResearchInfo(std::string_view term, uint32_t level, float (*value)(uint32_t), char sign, char unit) {
    const auto green = [&](uint32_t at) {
        return fmt::format("<color=\"green\">{}{}{}</color>", sign, FloatExtension::Plain(value(at)), unit);
    };
    // The level is raised to at least 1 before the subtraction, because an unsigned 0 would wrap
    // round. Level 3 of the ticket skill goes from 60 to 90 seconds off, and level 0 shows its own
    // value twice.
    return fmt::format("{}: {} -> {}\n", Localization::Translate(term), green(std::max(level, 1u) - 1), green(level));
}

std::string PercentInfo(std::string_view term, uint32_t level, float (*percent)(uint32_t)) {
    // These skills count in whole percent, but the PERCENT format is fed with shares: a boost of
    // 50 at level 2 becomes 0.5.
    const auto share = [percent](uint32_t at) { return percent(at) / 100; };
    return GameMarket::InfoLine(term, level, share, GameMarketInfoNumberFormat::PERCENT);
}

}  // namespace

std::string TicketsCooldownSkill::GetInfo(uint32_t level) const {
    return ResearchInfo("skillDescDuration", level, GetDecay, '-', 's');
}
std::string BonusCooldownSkill::GetInfo(uint32_t level) const {
    return ResearchInfo("skillDescDuration", level, GetDecay, '-', '%');
}
std::string StrongSoldiersSkill::GetInfo(uint32_t level) const {
    return ResearchInfo("skillDescPower", level, GetImpact, '+', '%');
}
std::string BoostSkill::GetInfo(uint32_t level) const {
    return PercentInfo("Boost", level, GetBoostPercent);
}
// Shows the extra damage only, since the chance is the same at every level.
std::string RobotCritChanceSkill::GetInfo(uint32_t level) const {
    return PercentInfo("Crit", level, GetImpact);
}
