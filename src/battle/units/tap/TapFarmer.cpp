/*
 * Deals one hit to the current target for each strike of the player's weapon. The lightning's
 * landing callback asks for the strike through TryFarm, as does a click event on the target, and
 * Farm builds the hit from the level's power and the attack multiplier.
 */
#include "battle/units/tap/TapFarmer.h"

#include "battle/balance/UnitBalance.h"
#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/tap/Lightning.h"
#include "core/G.h"
#include "engine/math/Random.h"
#include "services/sound/Sound.h"
#include "services/sound/Vibration.h"

void TapFarmer::OnClickFarmHitBoxEvent(const MainFarmPoint* point) {
    if (point == Target()) TryFarm();
}

void TapFarmer::OnSetTarget() {
    // The lightning holds a single hit callback, so this replaces the one set before.
    G::GetLevel()->GetLightning()->SetHitCallback([self = Ref<TapFarmer>(this)] { self->TryFarm(); });
}

void TapFarmer::Farm() {
    Sound::Play("click_laser");
    Vibration::VibrateMedium();

    // A random turn about the up axis spreads the hits around the target.
    const Vec3 side = AngleAxis(static_cast<float>(Random::Range(-180, 180)), UP_AXIS) * Target()->Object()->Forward();
    SendFarmInfo hit;
    hit.Dealer = Object();
    hit.FeedbackIntensity = 1.2f;
    hit.Strength = TapBalance::Power(GetLevel()) * _attackMultiplier;
    hit.LocalPosition = 2.f * side + 3.5f * UP_AXIS;
    hit.TextData = {.Height = 150,
                    .Color = _attackMultiplier > 1 ? _textAttackBuffColor : Color{},
                    .FontSize = 60,
                    .LifeTime = 0.5f};
    Target()->TakeFarmInfo(hit);
}
