#include "engine/EngineComponents.h"

#include "engine/resources/Templates.h"

void RegisterEngineComponents() {}
