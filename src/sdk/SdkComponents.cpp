#include "sdk/SdkComponents.h"

#include "engine/resources/Templates.h"

void RegisterSdkComponents() {}
