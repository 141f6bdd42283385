#include "drive/player/Habits.h"
#include "drive/player/KeenPlayer.h"
#include "progression/challenges/TicketGenerator.h"
#include "ui/framework/UI.h"

// A run that the army is too weak for wastes a ticket, so it tries again only after a while.
bool Habits::FightChallenges(KeenPlayer& player) {
    if (player.PressAny("ChallengeResultWindow", "Skip/Button") || player.Press("ChallengeAcceptWindow/Panel/Fight"))
        return true;
    if (TicketGenerator::Amount() == 0) return player.Press("ChallengeAcceptWindow/Panel/Close");
    const Look::Target* button = player.Sees().FindTarget("TicketButtonWindow/Button");
    return button && button->enabled && (UI::IsTutorialActive() || player.TimeFor("challenge", 150)) &&
           player.Press(button->path);
}
