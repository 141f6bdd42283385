/*
 * Hands component types of foundation/ to Templates one by one; a further component needs its own
 * Register line here.
 */
#include "foundation/FoundationComponents.h"

#include "engine/resources/Templates.h"
#include "foundation/pool/PooledEffects.h"
#include "foundation/scene/SpawnManager.h"

void RegisterFoundationComponents() {
    Templates::Register<Instantiation>();
    Templates::Register<SpawnManager>();
    Templates::Register<ParticleDestroyInstance>();
    Templates::Register<ReleasingParticle>();
}
