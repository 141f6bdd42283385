/*
 * Keeps a model's bones kinematic with their colliders off, until they are released and thrown
 * together.
 */
#include "battle/enemies/Ragdoll.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

void Ragdoll::Bone::SetActive(bool active) const {
    body->SetKinematic(!active);
    collider->SetEnabled(active);
}

void Ragdoll::Awake() {
    for (Rigidbody* body : GetComponentsInChildren<Rigidbody>())
        _bones.emplace_back(Bone{body, body->GetComponent<Collider>()}).SetActive(false);
}

void Ragdoll::EnableRagdoll(Vec3 direction, float strength) {
    constexpr float SPIN = 3600;
    for (const Bone& bone : _bones) {
        bone.SetActive(true);
        // A velocity change ignores mass, so light and heavy bones leave at the same speed.
        bone.body->AddForce(direction * strength, ForceMode::VelocityChange);
    }
    // Spins the first bone alone; normalizing keeps the length of the direction out of the spin.
    if (!_bones.empty()) _bones.front().body->AddTorque(Normalized(direction) * SPIN);
}

void Ragdoll::ChangeLayer(int layer) {
    for (const Bone& bone : _bones) bone.collider->Object()->SetLayer(layer);
}
