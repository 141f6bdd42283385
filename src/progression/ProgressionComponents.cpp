#include "progression/ProgressionComponents.h"

#include "progression/challenges/BaseChallengeMode.h"
#include "engine/resources/Templates.h"

void RegisterProgressionComponents() {
    Templates::Register<BaseChallengeMode>();
}
