// An air strike: a flight of planes crosses the field and spreads a lump of damage over a salvo of bombs.
#pragma once

#include "engine/scene/Component.h"

class FeedbackPlayer;
class MainFarmPoint;
class ParticleSystem;
struct TextData;

// One hit of the salvo. It is pooled, and goes back when its blast has burnt out.
class AirStrikeBomb : public Component {
public:
    void Explode(MainFarmPoint& target, float damage);
    TextData GetText() const;

private:
    void Describe(Fields& fields) override;
    void Awake() override;

    Ref<ParticleSystem> _view;
    Color _textColor;
    Ref<FeedbackPlayer> _feedback;
};

// The planes. They are gone after the last bomb, wherever they are then.
class AirStrikeGroup : public Component {
public:
    Routine Launch(Vec3 targetPoint, float damageAmount);

private:
    void Describe(Fields& fields) override;
    Routine Strike(float damageAmount);

    float _flyTime = 3;
    float _timeBeforeAttack = 1;
    // The seconds over which the bombs are spread.
    float _attackTime = 2;
    int _rocketsCount = 10;
    Template<AirStrikeBomb> _bomb;
};

class AirStrikeLauncher : public Component {
public:
    // Lets the player get back from a video before the planes come.
    static constexpr float CALL_DELAY = 1.25f;
    // Two minutes of the army's damage.
    static float UsualDamage();

    void Launch();
    void Launch(float amountDamage);
    void LaunchAfterDelay(float amountDamage, float delay) { StartRoutine(LaunchLater(amountDamage, delay)); }

private:
    void Describe(Fields& fields) override { fields("startPoint", _startPoint)("endPoint", _endPoint); }
    Routine LaunchLater(float amountDamage, float delay);

    Vec3 _startPoint{0};
    Vec3 _endPoint{0};
};
