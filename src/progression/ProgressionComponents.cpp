/*
 * Registers the component types for challenges, bonuses, air support and the city with the
 * template system, one call for each type. It is a flat list without state of its own, and a new
 * component of these kinds needs its header above and its line below.
 */
#include "progression/ProgressionComponents.h"

#include "engine/resources/Templates.h"
#include "progression/airsupport/AirSupport.h"
#include "progression/bonuses/AirStrike.h"
#include "progression/bonuses/BonusRocket.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/ChallengeMode.h"
#include "progression/challenges/ChallengeModeWithBoss.h"
#include "progression/city/BuildingView.h"
#include "progression/city/CityBuildings.h"
#include "progression/city/CityLocation.h"

void RegisterProgressionComponents() {
    Templates::Register<ChallengeMode>();
    Templates::Register<ChallengeModeWithBoss>();
    Templates::Register<BonusRocket>();
    Templates::Register<AirStrikeLauncher>();
    Templates::Register<AirStrikeGroup>();
    Templates::Register<AirStrikeBomb>();
    // AirSupport, SupportPlane and LootBox share the base RewardCarrier, which has no entry of its
    // own. FlightPath, SupportPlane and LootBox arrive through AirSupport.h, which includes
    // SupportPlane.h and, through it, LootBox.h.
    Templates::Register<AirSupport>();
    Templates::Register<FlightPath>();
    Templates::Register<SupportPlane>();
    Templates::Register<LootBox>();
    Templates::Register<CityLocation>();
    Templates::Register<BuildingView>();
    Templates::Register<CityBank>();
    Templates::Register<CityLab>();
    Templates::Register<CityCasino>();
    Templates::Register<CityMilitaryBase>();
    Templates::Register<CityAdministration>();
    Templates::Register<CityMerge>();
}
