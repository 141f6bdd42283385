/*
 * Shows the tiers of the current challenge and trades one ticket for a run. OnShowed rebuilds the
 * list from the save, Update keeps the accept button in step with CanLaunch, and a tap goes to
 * LaunchChallenge, which asks CanLaunch again before it spends anything. The window keeps no copy
 * of the challenge or of the ticket count: both are read anew from the shared save.
 */
#include "ui/challenges/ChallengeAcceptWindow.h"

#include <fmt/format.h>

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/controls/Button.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/scene/TransformExtensions.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/TicketGenerator.h"
#include "services/analytics/ProductStatistics.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/framework/UI.h"

void ChallengeAcceptWindow::Describe(Fields& fields) {
    fields("rewardsList", _rewardsList)("acceptButton", _acceptButton)("closeButton", _closeButton)("tier",
                                                                                                    _tierPrefab);
}

void ChallengeAcceptWindow::OnInit() {
    _acceptButton->OnClick.Connect(this, &ChallengeAcceptWindow::LaunchChallenge);
    _closeButton->OnClick.Connect(this, [this] {
        if (!UI::IsTutorialActive()) Close();
    });
}

void ChallengeAcceptWindow::OnShowed() {
    TransformExtensions::DestroyChilds(_rewardsList);
    if (const ConfChallenge* challenge = Save::Progress().GetCurrentChallenge()) {
        for (int number = 1; const ConfChallengeTier& tier : challenge->tiers)
            Assets::Create(_tierPrefab.Get(), _rewardsList)->Init(tier, number++);
    }
    Update();
}

void ChallengeAcceptWindow::Update() {
    _acceptButton->SetInteractable(CanLaunch());
}

// The order of the tests matters: the level can be absent, so it is checked before its farm and
// its challenge are asked. A farm that cannot take damage or a run already on stage blocks the
// launch too.
bool ChallengeAcceptWindow::CanLaunch() {
    const Ref<Level> level = G::GetLevel();
    return TicketGenerator::Amount() > 0 && Save::Progress().HasChallenge() && level &&
           level->MainFarm()->CanGetDamage() && !level->Challenge()->IsOnStage();
}

void ChallengeAcceptWindow::LaunchChallenge() {
    if (!CanLaunch()) return;
    const uint32_t spent = Save::Progress().SpentTicket();
    // The number from SpentTicket names the event: 1 sends first_ticket_use, 4 sends ticket_use_4.
    ProductStatistics::DesignEvent(spent == 1 ? "first_ticket_use" : fmt::format("ticket_use_{0}", spent));
    Save::Inventory().RemoveConsumableItem(EnumConsumable::TICKET, 1);
    // The ticket left the inventory without the generator's doing, so the counter has to be told.
    UI::GetOrCreateWindow<TicketsCounterWindow>()->Sync();
    G::GetLevel()->Challenge()->Launch();
    Close();
}
