// Coins that are only a show, and the shower of them in front of the camera when a reward is paid.
#pragma once

#include "battle/loot/LootBase.h"

class LootCoin : public LootBase {
public:
    enum class MoveTarget { PLAYER, COUNTER };

    void Init(MoveTarget target, bool doJump, bool onGround, float delay, bool autoMove);

private:
    void Describe(Fields& fields) override;
    void Start() override;

    MoveTarget _target = MoveTarget::PLAYER;
    // Added to what the end-of-level window shows.
    int _coinAmount = 1;
};

class ScreenCoins : public Component {
public:
    // Spreads the coins out, where they spin until MoveCoins.
    void Init(int count);
    // Sends them to the counter one after another.
    Routine MoveCoins();

private:
    void OnDisable() override;

    std::vector<Ref<LootCoin>> _coins;
};
