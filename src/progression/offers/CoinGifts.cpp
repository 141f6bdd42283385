/*
 * Turns minutes into coins through the army's damage: at the minimum of 1.5 per second, 10 minutes
 * give 900.
 */
#include "progression/offers/CoinGifts.h"

#include "core/G.h"
#include "core/Player.h"
#include "engine/math/Saturate.h"

float CoinGifts::DamagePerMinute() {
    return std::max(G::GetPlayer().GetDamagePerSecond(), MIN_PLAYER_DAMAGE_PER_SECOND) * 60;
}

uint32_t CoinGifts::ForMinutes(uint32_t minutes) {
    return SaturatingMul(Saturate<uint32_t>(DamagePerMinute()), minutes);
}
