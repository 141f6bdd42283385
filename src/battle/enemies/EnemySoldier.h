// A trooper out of the drop pod. The hits that land on the boss hurt it too, once it is exposed to them.
#pragma once

#include "battle/enemies/IEnemy.h"
#include "engine/scene/Component.h"

class Animator;
class FeedbackPlayer;
class MainFarmPoint;
class ParticleSystem;
struct ResultFarmInfo;

class EnemySoldier : public Component, public IEnemy {
public:
    Event<EnemySoldier*> OnDeath;

    int MaxHP() const { return _hp; }
    float HP() const { return _remainingHp; }
    bool IsDead() const { return _remainingHp <= 0; }

    void Reuse();
    void SetFarmPoint(MainFarmPoint* target);
    void ConnectToFarmPointEvent();
    // Its jump has ended.
    void OnInit() { _onGround = !IsDead(); }
    void Kill() override;

private:
    void Describe(Fields& fields) override;
    void Awake() override { _remainingHp = static_cast<float>(_hp); }
    void OnDisable() override;
    void Damage(const ResultFarmInfo& result);

    int _hp = 100;
    Template<> _deathEffect;
    bool _unbreakableInAir = false;
    Ref<MainFarmPoint> _mainFarmPoint;
    bool _onGround = false;
    float _remainingHp = 0;
};

// The trooper's animated body, a child of it. Its clips send "Attack" and "Destroy".
class EnemyModel : public Component {
public:
    void Reuse();

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void OnMessage(std::string_view message) override;

    Ref<FeedbackPlayer> _feedbacks;
    Ref<ParticleSystem> _deathFX;
    Ref<Animator> _animator;
};
