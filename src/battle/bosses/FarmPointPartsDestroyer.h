// Blows the parts of a challenge boss off, one after another.
#pragma once

#include "engine/scene/Component.h"

class ParticleSystem;

struct FarmPointPart {
    Ref<SceneObject> View;
    int Order = 0;

    bool IsGone() const;
    void Describe(Fields& fields) { fields("view", View)("order", Order); }
};

class FarmPointPartsDestroyer : public Component {
public:
    void Restore();
    // The first part that is left.
    void Destroy();
    // Every part up to that order, with a pause after each.
    void Destroy(int order);

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnDisable() override;
    void BlowOff(const FarmPointPart& part);

    Ref<ParticleSystem> _explosionFX;
    std::vector<FarmPointPart> _parts;
};
