// The objects that a set of clips moves. It takes over a position, rotation, scale or active flag only while a clip
// being shown has a channel for it, and then puts back what it found.
#pragma once

#include "engine/render/animation/Clip.h"
#include "engine/scene/SceneObject.h"

class Rig {
public:
    struct Moment {
        std::size_t clip;
        float time;
    };

    Rig(SceneObject& root, ClipSet clips);

    std::size_t ClipCount() const { return _clips.All().size(); }
    const Clip& GetClip(std::size_t index) const { return *_clips.All()[index]; }

    void Show(Moment moment);
    // A weight of 0 is all `from`.
    void Show(Moment from, Moment to, float weight);
    void Release();

private:
    // Changes from the rest pose.
    struct Pose {
        std::optional<Vec3> position;
        std::optional<Quat> rotation;
        std::optional<Vec3> scale;
        std::optional<bool> active;
    };
    struct Target {
        Ref<SceneObject> object;
        Pose rest;
        Vec3 shownPosition{0};
    };
    struct Binding {
        const Track* track;
        std::size_t target;
        float delay;
        bool mirrored;
    };

    void Bind(const Track& track, SceneObject& root, std::vector<Binding>& bindings);
    std::size_t TargetOf(SceneObject& object);
    void Sample(Moment moment, std::vector<Pose>& poses) const;
    static void Apply(const Pose& pose, Target& target);

    ClipSet _clips;
    std::vector<std::vector<Binding>> _bindings;
    std::vector<Target> _targets;
    std::vector<Pose> _poses;
    std::vector<Pose> _fadingPoses;
};
