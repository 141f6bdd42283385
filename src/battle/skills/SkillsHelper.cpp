/*
 * Maps a kind of unit to its skill currency, the icon of that currency and its upgrade effect.
 */
#include "battle/skills/SkillsHelper.h"

#include <stdexcept>

using enum EnumClickerType;

EnumConsumable SkillsHelper::GetConsumableType(EnumClickerType type) {
    switch (type) {
        case PANZER: return EnumConsumable::PANZER_SKILL_POINTS;
        case HELICOPTER: return EnumConsumable::HELICOPTER_SKILL_POINTS;
        // Robots pay in coins, not in skill points.
        case ROBOT: return EnumConsumable::COIN;
        case SATELLITE: return EnumConsumable::SATELLITE_SKILL_POINTS;
        default: throw std::exception();
    }
}

// Text icons and ordinary icons share their names and differ only in the folder. Unlike
// GetConsumableType, this doesn't throw for other kinds: they get the money icon, as robots do.
std::string SkillsHelper::GetSkillPointIconPath(EnumClickerType type, bool inText) {
    const std::string folder = inText ? "UI/TextIcons/" : "UI/Icons/";
    switch (type) {
        case PANZER: return folder + "tank_skill";
        case HELICOPTER: return folder + "helicopter_skill";
        case SATELLITE: return folder + "satellite_skill";
        default: return folder + "money";
    }
}

// Every kind but the helicopter shares the panzer effect.
std::string SkillsHelper::GetSkillUpgradeEffectPath(EnumClickerType type) {
    return type == HELICOPTER ? "UI/Effects/HelicopterSkillUpgradeVFX" : "UI/Effects/PanzerSkillUpgradeVFX";
}
