#include "services/ServicesComponents.h"

#include "engine/resources/Templates.h"

void RegisterServicesComponents() {}
