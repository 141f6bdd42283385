#include "core/CoreComponents.h"

#include "engine/resources/Templates.h"

void RegisterCoreComponents() {}
