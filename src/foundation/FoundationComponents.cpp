#include "foundation/FoundationComponents.h"

#include "engine/resources/Templates.h"
#include "foundation/pool/PooledEffects.h"

void RegisterFoundationComponents() {
    Templates::Register<Instantiation>();
    Templates::Register<ParticleDestroyInstance>();
    Templates::Register<ReleasingParticle>();
}
