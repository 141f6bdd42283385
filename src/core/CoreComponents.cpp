/*
 * Registers each core component by type; a new one used in templates needs its own line here.
 */
#include "core/CoreComponents.h"

#include "core/G.h"
#include "core/loading/Loader.h"
#include "engine/resources/Templates.h"

void RegisterCoreComponents() {
    Templates::Register<G>();
    Templates::Register<Loader>();
    Templates::Register<LoaderView>();
}
