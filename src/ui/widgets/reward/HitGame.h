// An arrow that swings over a dial of multipliers, in game time.
#pragma once

#include "engine/scene/Component.h"

struct SectorData {
    // Degrees, in either order.
    Vec2 AnglesRange{0};
    int Power = 1;

    void Describe(Fields& fields) { fields("anglesRange", AnglesRange)("power", Power); }
};

class HitGame : public Component {
public:
    void Show() { Object()->Children().front()->SetActive(true); }
    void Hide() { Object()->Children().front()->SetActive(false); }
    void Play();
    void Stop() { _isPlaying = false; }

    // At least 1: a video never pays less than skipping it.
    int Power() const;
    // The first one under the arrow, or null.
    const SectorData* GetActiveSector() const;
    float GetAngleFromProgress(float progress) const {
        return Lerp(_minArrowLocalAngle, _maxArrowLocalAngle, progress);
    }

private:
    // Goes to and fro between 0 and 1, from the middle downwards.
    struct PingPongValue {
        float value = 0.5f;
        float target = 0;

        void Tick(float distance);
    };

    void Describe(Fields& fields) override;
    void Update() override;

    float _minArrowLocalAngle = -90;
    float _maxArrowLocalAngle = 90;
    Ref<SceneObject> _arrow;
    std::vector<SectorData> _sectors;
    // Swings a second.
    float _speedScaler = 1;

    PingPongValue _progress;
    bool _isPlaying = false;
};
