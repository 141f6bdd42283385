// The daily gifts of coins are measured in minutes of the army's damage, so that they stay worth having.
#pragma once

#include <cstdint>

namespace CoinGifts {

// What a player with hardly any army is reckoned to deal.
constexpr float MIN_PLAYER_DAMAGE_PER_SECOND = 1.5f;

float DamagePerMinute();
// Whole coins for each minute. Saturates.
uint32_t ForMinutes(uint32_t minutes);

}  // namespace CoinGifts
