// The player's own weapon. It has no units and no timer: it strikes once for each tap, as hard as a squad.
#pragma once

#include "battle/units/BaseFarmer.h"

class TapFarmer : public BaseFarmer {
public:
    void OnClickFarmHitBoxEvent(const MainFarmPoint* point);

    void AddAttackMultiplier(float value) override { _attackMultiplier += value; }
    void RemoveAttackMultiplier(float value) override { _attackMultiplier -= value; }
    uint32_t SoldiersCount() const override { return 1; }
    float DamagePerSecond() const override { return 0; }

private:
    void Describe(Fields& fields) override { fields("textAttackBuffColor", _textAttackBuffColor); }
    void OnInit() override {}
    void OnSetTarget() override;
    void OnSetLevel() override {}
    void OnLevelUp() override {}
    void Farm() override;
    void EnableSpeedUpView() override {}
    void DisableSpeedUpView() override {}
    void EnableAttackUpView() override {}
    void DisableAttackUpView() override {}

    float _attackMultiplier = 1;
    Color _textAttackBuffColor;
};
