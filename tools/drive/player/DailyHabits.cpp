/*
 * Collects the daily rewards and spins the wheel, with at most one press a turn. Both habits act
 * only while their window is open, and neither opens it.
 */
#include "core/G.h"
#include "core/Session.h"
#include "drive/player/Habits.h"
#include "drive/player/KeenPlayer.h"
#include "progression/offers/DailyOffer.h"

bool Habits::TakeDailyRewards(KeenPlayer& player) {
    if (!player.Sees().HasWindow("RewardsWindow")) return false;
    if (player.PressAny("RewardsWindow/Panel/Ladder/Take")) {
        player.Note("daily reward");
        return true;
    }
    const auto& gifts = G::GetSession()->GetDailyOffer()->Items();
    // Items count from 0 but their paths from 1, so index 2 is Gift3.
    for (size_t i = 0; i < gifts.size(); ++i)
        if (gifts[i]->State == EnumOfferState::CAN_RECEIVE &&
            player.Press(fmt::format("RewardsWindow/Panel/Offer/Gifts/Gift{}", i + 1)))
            return true;
    return player.Press("RewardsWindow/Panel/Close");
}

bool Habits::SpinTheWheel(KeenPlayer& player) {
    if (!player.Sees().HasWindow("WheelOfFortuneWindow")) return false;
    if (player.PressAny("WheelOfFortuneWindow/Panel/Spin")) {
        player.Note("wheel spun");
    } else {
        player.Press("WheelOfFortuneWindow/Panel/Close");
    }
    // Ends the turn even if neither button could be pressed, so later habits leave the open wheel
    // alone.
    return true;
}
