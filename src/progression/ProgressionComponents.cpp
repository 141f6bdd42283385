#include "progression/ProgressionComponents.h"

#include "engine/resources/Templates.h"

void RegisterProgressionComponents() {}
