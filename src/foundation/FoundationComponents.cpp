#include "foundation/FoundationComponents.h"

#include "engine/resources/Templates.h"

void RegisterFoundationComponents() {}
