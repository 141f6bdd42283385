#include "progression/ProgressionComponents.h"

#include "engine/resources/Templates.h"
#include "progression/challenges/BaseChallengeMode.h"

void RegisterProgressionComponents() {
    Templates::Register<BaseChallengeMode>();
}
