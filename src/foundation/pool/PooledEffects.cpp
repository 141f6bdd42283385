/*
 * Takes effects from their pools, places and plays them, and gives them back when their particle
 * system reports that it has stopped. ParticleDestroyInstance works without a pool: it keeps one
 * debris copy and plays it again each time its object is disabled.
 */
#include "foundation/pool/PooledEffects.h"

#include "engine/platform/Application.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/SceneExtensions.h"

void ReleasingParticle::Awake() {
    // A system that plays on waking starts itself.
    Extensions::AsComponent<ParticleSystem>(Object())->OnStopped.Connect(this, [this] { Assets::Release(this); });
}

SceneObject* PlayPooledEffect(SceneObject* effect, Vec3 position, Quat rotation) {
    SceneObject* instance = Assets::Reuse(Ref<SceneObject>(effect), position, rotation);
    if (auto* particles = instance->GetComponent<ParticleSystem>()) {
        // A reused instance may still carry this component, and a second one would release it
        // twice. An effect without a ParticleSystem gets none, so its caller has to release it.
        instance->GetOrAddComponent<ReleasingParticle>();
        if (!particles->IsPlaying()) particles->Play();
    }
    return instance;
}

void Instantiation::Instantiate() {
    PlayPooledEffect(_gameObject, _transform->Position(), _transform->Rotation());
}

void Instantiation::OnMessage(std::string_view message) {
    if (message == "Instantiate") Instantiate();
}

void ParticleDestroyInstance::Describe(Fields& fields) {
    fields("debris", _debris);
}

void ParticleDestroyInstance::OnDisable() {
    if (Application::IsQuitting()) return;
    // Created on the first disabling and kept for later ones. It is a sibling, not a child, so it
    // is not switched off with this object.
    if (!_destroyVFX) _destroyVFX = Assets::Create(_debris, Object()->Parent());
    _destroyVFX->Object()->SetPosition(Object()->Position());
    _destroyVFX->Object()->SetRotation(NO_ROTATION);
    _destroyVFX->Play();
}
