#include "ui/UiComponents.h"

#include "engine/resources/Templates.h"

void RegisterUiComponents() {}
