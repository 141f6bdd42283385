#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/resources/Templates.h"

void RegisterRenderComponents() {
    Templates::Register<Camera>();
}
