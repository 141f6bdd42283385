#include "progression/ProgressionComponents.h"

#include "engine/resources/Templates.h"
#include "progression/airsupport/AirSupport.h"
#include "progression/bonuses/AirStrike.h"
#include "progression/bonuses/BonusRocket.h"
#include "progression/challenges/ChallengeMode.h"
#include "progression/challenges/ChallengeModeWithBoss.h"

void RegisterProgressionComponents() {
    Templates::Register<ChallengeMode>();
    Templates::Register<ChallengeModeWithBoss>();
    Templates::Register<BonusRocket>();
    Templates::Register<AirStrikeLauncher>();
    Templates::Register<AirStrikeGroup>();
    Templates::Register<AirStrikeBomb>();
    Templates::Register<AirSupport>();
    Templates::Register<FlightPath>();
    Templates::Register<SupportPlane>();
    Templates::Register<LootBox>();
}
