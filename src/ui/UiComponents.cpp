#include "ui/UiComponents.h"

#include "engine/resources/Templates.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/units/RobotPowerWindow.h"
#include "ui/widgets/WidgetComponents.h"

void RegisterUiComponents() {
    RegisterWindowFrameworkComponents();
    RegisterWidgetComponents();
    Templates::Register<RobotPowerWindow>();
}
