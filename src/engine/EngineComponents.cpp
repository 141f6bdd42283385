#include "engine/EngineComponents.h"

#include "engine/render/RenderComponents.h"
#include "engine/resources/Templates.h"

void RegisterEngineComponents() {
    RegisterRenderComponents();
}
