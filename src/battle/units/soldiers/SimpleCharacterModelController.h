// A soldier's model, and the two small components that switch its animations.
#pragma once

#include "battle/units/formation/SimpleModelController.h"

class Animator;
class ParticleSystem;
class Rocket;

// Plays one of a list of clips by its number, fading over from the one before.
class AnimMapAnimator : public Component {
public:
    float BlendTime = 1;
    // Passes a second.
    float PlaySpeed = 1;
    bool Repeat = false;

    void SetAnimation(int index);

private:
    struct Playing {
        int animation = 0;
        double since = 0;
    };

    void Describe(Fields& fields) override;
    void Awake() override;
    void Update() override;

    std::vector<std::string> _animations;
    Ref<Animator> _animator;
    Playing _previous, _current;
    bool _isAtRest = false;
};

// Standing, running, or a shot that goes back to whichever of those came before.
class CharacterModelChanger : public Component {
public:
    enum class Animation { Idle, Shoot, Run };

    void Idle() { Enter(_lastState = Animation::Idle); }
    void Run() { Enter(_lastState = Animation::Run); }
    void Shoot();

private:
    void Enter(Animation animation);
    Routine SetIdleWithDelay(float delay);

    Animation _lastState = Animation::Idle;
};

class SimpleCharacterModelController : public SimpleModelController {
public:
    void Attack(MainFarmPoint* target, const SendFarmInfo& info) override;
    void OnPosition() override { GetComponent<CharacterModelChanger>()->Idle(); }
    void OnRegroup() override { GetComponent<CharacterModelChanger>()->Run(); }

private:
    void Describe(Fields& fields) override;

    Ref<ParticleSystem> _VFX;
    // Without one, the hit lands at once.
    Template<Rocket> _projectile;
};
