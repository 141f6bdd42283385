// While it is on, it kills every enemy that enters its collider.
#pragma once

#include "battle/enemies/IEnemy.h"
#include "engine/physics/Collider.h"

class EnemyDeathZone : public Component, public TriggerListener {
public:
    void SetActive(bool value) { _isActive = value; }

private:
    void Awake() override { GetComponent<Collider>()->SetTrigger(true); }
    void OnTriggerEnter(Collider& other) override {
        if (auto* enemy = other.GetComponent<IEnemy>(); enemy && _isActive) enemy->Kill();
    }

    bool _isActive = false;
};
