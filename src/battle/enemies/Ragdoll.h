// Holds the rigid bodies of a model still, until it lets them go and throws them.
#pragma once

#include "engine/scene/Component.h"

class Collider;
class Rigidbody;

class Ragdoll : public Component {
public:
    void EnableRagdoll(Vec3 direction, float strength);
    void ChangeLayer(int layer);

private:
    struct Bone {
        Ref<Rigidbody> body;
        Ref<Collider> collider;
        void SetActive(bool active) const;
    };

    void Awake() override;

    std::vector<Bone> _bones;
};
