#include "progression/ProgressionComponents.h"

#include "engine/resources/Templates.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/bonuses/AirStrike.h"
#include "progression/bonuses/BonusRocket.h"

void RegisterProgressionComponents() {
    Templates::Register<BaseChallengeMode>();
    Templates::Register<BonusRocket>();
    Templates::Register<AirStrikeLauncher>();
    Templates::Register<AirStrikeGroup>();
    Templates::Register<AirStrikeBomb>();
}
