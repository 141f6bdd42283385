/*
 * Decides when a tutorial step may start, shows its window and acts once that window has closed. A
 * step goes through Start, ShouldFire, Fire, ShouldEnd and End in that order, and a running flag
 * joins the middle of it: Fire raises it and the window's OnClose lowers it. Steps with a start
 * delay supply their own condition through IsDue. Some replace End to lead the player on to other
 * windows.
 */
#include "progression/tutorial/TutorialHandlers.h"

#include "battle/balance/EconomyUtils.h"
#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "core/state/PlayerProgress.h"
#include "progression/bonuses/AirStrikeBonus.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "progression/challenges/TicketGenerator.h"
#include "ui/challenges/ChallengeAcceptWindow.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/city/CityWindow.h"
#include "ui/framework/UI.h"
#include "ui/merge/MergeButtonWindow.h"
#include "ui/tutorial/TutorialBaseWindow.h"

// Call it before switching cameras: it remembers the active one, and End would otherwise return to
// the close-up.
void BaseTutorialHandler::BeginRunning() {
    _isRunning = true;
    _previousCamera = CameraManager::GetActiveCamera().type;
}

TutorialBaseWindow* BaseTutorialHandler::OpenDialogue() {
    TutorialBaseWindow* window = GetTutorialWindow();
    // Closing the window is what makes ShouldEnd true. The connection is made before Show, so that
    // even a window closed at once ends the step.
    window->OnClose.Connect(this, [this] { _isRunning = false; });
    window->DefaultDialog = DefaultDialog;
    window->Show();
    window->BeginDialog();
    return window;
}

void BaseTutorialHandler::Fire() {
    BeginRunning();
    CameraManager::Activate(CameraTypeEnum::CUSTCENE);
    OpenDialogue();
}

void BaseTutorialHandler::End() {
    CameraManager::Activate(_previousCamera);
}

void BaseABTestTutorialHandler::Start() {
    BaseTutorialHandler::Start();
    // Unscaled time, so a paused or slowed game does not stretch the five seconds.
    _forceStartTime = Time::UnscaledNow() + 5;
}

bool BaseABTestTutorialHandler::ShouldFire() const {
    // IsDue comes last because it may use the level without checking for it, as the challenge step
    // does.
    return Time::UnscaledNow() > _forceStartTime && G::GetSession()->IsLevelReady() && IsDue();
}

void BeginTutorialHandler::Fire() {
    // The flag has to be up during the wait for the landing, or ShouldEnd would be true at once
    // and the step would end before its window opened.
    BeginRunning();
    StartRoutine(this, OpenOnceLanded());
}

Routine BeginTutorialHandler::OpenOnceLanded() {
    // The level may not exist yet when the step fires, so it is tested before its farm is asked.
    co_await Until([] { return G::GetLevel() && G::GetLevel()->MainFarm()->CanGetDamage(); });
    OpenDialogue()->Close();
}

TutorialBaseWindow* BeginTutorialHandler::GetTutorialWindow() const {
    return UI::GetOrCreateWindow<TutorialBeginWindow>();
}

bool HireTutorialHandler::IsDue() const {
    // Holding exactly the cost is enough.
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN) >=
           EconomyUtils::Cost(EnumClickerType::SIMPLE, 0);
}

TutorialBaseWindow* HireTutorialHandler::GetTutorialWindow() const {
    return UI::GetOrCreateWindow<TutorialHireWindow>();
}

void HireTutorialHandler::End() {
    BaseTutorialHandler::End();
    G::GetSession()->ShowBattleHud();
}

bool ChallengeTutorialHandler::IsDue() const {
    // Not while another screen has the HUD away: the step ends by pointing at the button.
    if (!UI::IsVisible<TicketButtonWindow>()) return false;
    const PlayerProgress& progress = Save::Progress();
    const float multiplier = G::GetLevel()->Challenge()->ChallengeRemoteMultiplier();
    // A ratio of 1 means that the current challenge, or the first if none is current, has reached
    // its goal.
    return progress.GetCurrentChallengeProgress(progress.GetCurrentOrFirstChallenge(), multiplier).Ratio >= 1;
}

TutorialBaseWindow* ChallengeTutorialHandler::GetTutorialWindow() const {
    return UI::GetOrCreateWindow<TutorialChallengeWindow>();
}

void ChallengeTutorialHandler::End() {
    // The tickets are asked for before the player is led to the windows that deal with them.
    G::GetLevel()->Tickets().TryGenerateTickets(2);
    UI::TryStartWindowTutorial(
        {UI::GetOrCreateWindow<ChallengeAcceptWindow>(), UI::GetOrCreateWindow<TicketButtonWindow>()});
}

bool BankTutorialHandler::IsDue() const {
    return Level::HasBank();
}

TutorialBaseWindow* BankTutorialHandler::GetTutorialWindow() const {
    return UI::GetOrCreateWindow<TutorialBankWindow>();
}

bool MergeTutorialHandler::IsDue() const {
    // The cheaper question goes first, so the button's window is not created merely to be asked
    // while merging is unavailable.
    return Player::HasSoldiersMerging() && UI::GetOrCreateWindow<MergeButtonWindow>()->HasMerging();
}

TutorialBaseWindow* MergeTutorialHandler::GetTutorialWindow() const {
    return UI::GetOrCreateWindow<TutorialMergeWindow>();
}

void MergeTutorialHandler::End() {
    UI::TryStartWindowTutorial({UI::GetOrCreateWindow<ChangeLocationWindow>(), UI::GetOrCreateWindow<CityWindow>()});
}

bool AirstrikeBonusTutorialHandler::IsDue() const {
    const AirStrikeBonus* offer = G::GetSession()->GetAirStrikeBonus();
    // Either reason will do: the bonus is unlocked, or its offer is on view. The session may have
    // no offer, hence the null test.
    return G::GetPlayer().Bonuses().BonusIsUnlocked(EnumBonusType::AIR_STRIKE) ||
           (offer && offer->RewardViewIsEnable());
}

TutorialBaseWindow* AirstrikeBonusTutorialHandler::GetTutorialWindow() const {
    return UI::GetOrCreateWindow<TutorialAirstrikeBonusWindow>();
}
