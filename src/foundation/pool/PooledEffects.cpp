#include "foundation/pool/PooledEffects.h"

#include "engine/platform/Application.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/SceneExtensions.h"

void ReleasingParticle::Awake() {
    // A system that plays on waking starts itself.
    Extensions::AsComponent<ParticleSystem>(Object())->OnStopped.Connect(this, [this] { Assets::Release(this); });
}

void Instantiation::Instantiate() {
    SceneObject* instance = Assets::Reuse(_gameObject, _transform->Position(), _transform->Rotation());
    if (auto* particles = instance->GetComponent<ParticleSystem>()) {
        instance->GetOrAddComponent<ReleasingParticle>();
        if (!particles->IsPlaying()) particles->Play();
    }
}

void Instantiation::OnMessage(std::string_view message) {
    if (message == "Instantiate") Instantiate();
}

void ParticleDestroyInstance::Describe(Fields& fields) {
    fields("debris", _debris);
}

void ParticleDestroyInstance::OnDisable() {
    if (Application::IsQuitting()) return;
    if (!_destroyVFX) _destroyVFX = Assets::Create(_debris, Object()->Parent());
    _destroyVFX->Object()->SetPosition(Object()->Position());
    _destroyVFX->Object()->SetRotation(NO_ROTATION);
    _destroyVFX->Play();
}
