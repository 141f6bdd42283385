/*
 * Carries out the bonuses when they are used. The rocket and the air strike turn the army's damage
 * per second into a lump of damage, while the attack and speed boosts share one implementation and
 * differ only in the pair of BaseFarmer methods they hand to it. A boost remembers its amount and
 * the groups it changed, so that its end takes back the same amount from the same groups.
 */
#include "progression/bonuses/BonusKinds.h"

#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/BaseFarmer.h"
#include "core/G.h"
#include "core/Player.h"
#include "foundation/pool/Assets.h"
#include "progression/bonuses/AirStrike.h"
#include "progression/bonuses/BonusRocket.h"

PlayerBonusMoney::PlayerBonusMoney(const ConfBonus& config)
    : PlayerBonus(config), _rocket(Assets::Load<BonusRocket>("Objects/BonusRocket")) {}

void PlayerBonusMoney::OnUsed(const ConfBonusLevel& level) {
    MainFarmPoint* target = G::GetLevel()->CurrentTarget();
    // The prefab is loaded once in the constructor; each use draws a rocket from the pool, 50
    // units above the target.
    BonusRocket* rocket = Assets::Reuse(_rocket, target->Object()->Position() + Vec3(0, 50, 0));
    SendFarmInfo hit;
    hit.Dealer = rocket->Object();
    hit.FeedbackIntensity = 2;
    hit.Type = FarmType::CRIT;
    // trunc drops any fraction of the seconds: a value of 60.9 at 10 damage a second gives 600.
    hit.Strength = G::GetPlayer().GetDamagePerSecond() * std::trunc(level.value);
    rocket->Init(target, std::move(hit));
}

void PlayerBonusBoost::OnUsed(const ConfBonusLevel& level) {
    // The add and remove methods get the part above 1, so a value of 1.5 is passed on as 0.5.
    _amount = level.value - 1;
    for (BaseFarmer* group : G::GetPlayer().AllClickers()) {
        (group->*_add)(_amount);
        _boosted.push_back(group);
    }
}

void PlayerBonusBoost::OnActiveTimeEnded() {
    PlayerBonus::OnActiveTimeEnded();
    // exchange empties the list, so nothing is taken back twice; groups that are gone by now are
    // skipped.
    for (BaseFarmer* group : std::exchange(_boosted, {}))
        if (group) (group->*_remove)(_amount);
}

PlayerBonusAttack::PlayerBonusAttack(const ConfBonus& config)
    : PlayerBonusBoost(config, &BaseFarmer::AddAttackMultiplier, &BaseFarmer::RemoveAttackMultiplier) {}

PlayerBonusSpeed::PlayerBonusSpeed(const ConfBonus& config)
    : PlayerBonusBoost(config, &BaseFarmer::AddAttackSpeedMultiplier, &BaseFarmer::RemoveAttackSpeedMultiplier) {}

void PlayerBonusAirStrike::OnUsed(const ConfBonusLevel&) {
    // The damage is fixed at the moment of use, not when the planes leave 1.25 seconds later.
    G::GetLevel()->AirStrike()->LaunchAfterDelay(AirStrikeLauncher::UsualDamage(), AirStrikeLauncher::CALL_DELAY);
}
