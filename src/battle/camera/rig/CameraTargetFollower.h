// The invisible object that all virtual cameras look at. The game moves it onto whatever the view should centre on.
#pragma once

#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class CameraTargetFollower : public Component {
public:
    static CameraTargetFollower* CreateTarget(std::string name);

    // With no easing it is there at once.
    void SetTarget(SceneObject* target, Ease easing, float duration);
    void UpdateTargetPosition();

private:
    void StartTransition(Ease easing, float duration);
    void FixedUpdate() override;

    Ref<SceneObject> _targetTransform;
    TweenHandle _transition;
};

struct CameraGroupTargetParameters {
    float Weight = 1;
    float Radius = 1;
};

// Stays in the middle of several objects, so that they can be followed as one.
class CameraTargetGroup : public Component {
public:
    struct Member {
        Ref<SceneObject> Target;
        CameraGroupTargetParameters Parameters;
    };

    const std::vector<Member>& Members() const { return _members; }
    void SetMembers(std::vector<Member> members);

private:
    void Update() override;

    std::vector<Member> _members;
};
