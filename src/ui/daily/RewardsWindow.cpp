/*
 * Collects what the ladder pays while the popup is open and passes it on when the player closes
 * it. RewardsSection loads each delivery, and its close button unloads them into OnNeedTakeReward
 * before OnClosed hides the window. RewardsWindow hands them to the level's air support. Open runs
 * at every showing, so the ladder is rebuilt each time.
 */
#include "ui/daily/RewardsWindow.h"

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Session.h"
#include "core/rewards/DailyReward.h"
#include "engine/canvas/controls/Button.h"
#include "progression/airsupport/AirSupport.h"
#include "ui/daily/DailyOfferView.h"
#include "ui/daily/DailyRewardSection.h"

void RewardsSection::Describe(Fields& fields) {
    fields("closeButton", _closeButton)("dailyReward", _dailyReward);
}

void RewardsSection::Init() {
    _dailyReward->OnNeedReward.Connect(this, [this](const Delivery& packs) {
        if (!packs.empty()) Load(packs);
    });
    _closeButton->OnClick.Connect(this, &RewardsSection::OnCloseButtonClick);
    // Gives the ladder to its section at once, so HasRewards can answer before the popup is first
    // shown.
    Open();
}

void RewardsSection::Open() {
    // A build can switch the ladder off.
    auto* ladder = dynamic_cast<DailyReward*>(&G::GetTimeRewards().Daily());
    _dailyReward->Object()->SetActive(ladder != nullptr);
    if (ladder) _dailyReward->Init(*ladder);
}

bool RewardsSection::HasRewards() const {
    return _dailyReward->HasReward();
}

void RewardsSection::OnCloseButtonClick() {
    while (Carried() > 0) OnNeedTakeReward(Unload());
    OnClosed();
}

void RewardsWindow::Describe(Fields& fields) {
    fields("rewards", _rewardsSection)("dailyOffer", _dailyOffer);
}

void RewardsWindow::OnInit() {
    _rewardsSection->Init();
    _rewardsSection->OnNeedTakeReward.Connect(
        this, [](const Delivery& packs) { G::GetLevel()->GetAirSupport()->AddPacksReward(packs); });
    _rewardsSection->OnClosed.Connect(this, [this] {
        _isHidden = true;
        Hide();
    });
}

void RewardsWindow::OnShowed() {
    _rewardsSection->Open();
    _dailyOffer->Init(*G::GetSession()->GetDailyOffer());
    _hidedWindows.HideAll({this});
}

void RewardsWindow::OnHidden() {
    // Ends the subscription that each showing makes.
    _dailyOffer->OnClose();
    _hidedWindows.Restore();
}
