// What each of the four bonuses does when it is used.
#pragma once

#include "progression/bonuses/PlayerBonus.h"

class BaseFarmer;
class BonusRocket;

// Drops a rocket worth `value` seconds of the army's damage.
class PlayerBonusMoney : public PlayerBonus {
public:
    explicit PlayerBonusMoney(const ConfBonus& config);

private:
    void OnUsed(const ConfBonusLevel& level) override;

    Ref<BonusRocket> _rocket;
};

// Multiplies something of every group by `value` for a while. A group that is bought meanwhile goes without.
class PlayerBonusBoost : public PlayerBonus {
protected:
    using Change = void (BaseFarmer::*)(float);
    PlayerBonusBoost(const ConfBonus& config, Change add, Change remove)
        : PlayerBonus(config), _add(add), _remove(remove) {}

private:
    void OnUsed(const ConfBonusLevel& level) override;
    void OnActiveTimeEnded() override;

    Change _add;
    Change _remove;
    float _amount = 0;
    std::vector<Ref<BaseFarmer>> _boosted;
};

class PlayerBonusAttack : public PlayerBonusBoost {
public:
    explicit PlayerBonusAttack(const ConfBonus& config);
};

class PlayerBonusSpeed : public PlayerBonusBoost {
public:
    explicit PlayerBonusSpeed(const ConfBonus& config);
};

class PlayerBonusAirStrike : public PlayerBonus {
public:
    using PlayerBonus::PlayerBonus;

private:
    void OnUsed(const ConfBonusLevel& level) override;
};
