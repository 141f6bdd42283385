/*
 * Registers the component types of the window system with Templates, so that a template can
 * contain them. The call therefore belongs before the first template that uses one of them is
 * built.
 */
#include "ui/framework/FrameworkComponents.h"

#include "engine/resources/Templates.h"
#include "ui/framework/BackgroundController.h"
#include "ui/framework/ClickHandlerMediator.h"
#include "ui/framework/WindowAnimationSettings.h"
#include "ui/framework/WindowFade.h"
#include "ui/framework/WindowsController.h"
#include "ui/framework/WindowsTutorialController.h"

void RegisterWindowFrameworkComponents() {
    Templates::Register<BackgroundController>();
    Templates::Register<ClickHandlerMediator>();
    Templates::Register<WindowAnimationSettings>();
    Templates::Register<WindowFade>();
    Templates::Register<WindowsController>();
    Templates::Register<WindowsTutorialController>();
}
