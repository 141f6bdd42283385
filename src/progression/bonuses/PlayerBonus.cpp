/*
 * Runs one bonus from its config row and its saved record: the click that uses it, the active
 * time, the cooldown after it, and the cards and coins that raise it. A click goes through Use,
 * which starts either the active timer or the cooldown, and the end of the active time leads to
 * the cooldown. A bonus without a record counts as level 0 and is locked. InitView has to come
 * before SetData, Update and the remote switches that touch the button, because they all draw on
 * _view.
 */
#include "progression/bonuses/PlayerBonus.h"

#include "battle/skills/PlayerSkills.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/save/Save.h"
#include "core/state/BonusesSaveData.h"
#include "core/state/DialogEventsData.h"
#include "core/state/Inventory.h"
#include "core/time/NetTime.h"
#include "engine/math/Saturate.h"
#include "progression/bonuses/AirStrikeBonus.h"
#include "ui/bonuses/BonusButton.h"

// Both timers begin completed, so a bonus that was not used yet is ready. The handlers are
// connected after that, while there is still no view for ShowState to draw on.
PlayerBonus::PlayerBonus(const ConfBonus& config) : _config(config), _cooldownTimer(NetTime::Time()) {
    _cooldownTimer.Complete().OnCompleted.Connect(this, &PlayerBonus::ShowState);
    _activeTimer.Complete().OnCompleted.Connect(this, &PlayerBonus::OnActiveTimeEnded);
}

// Levels 1 and 2 take 3 and 6 cards. From there the power sets the pace: level 3 gives floor(7.19)
// + 6 = 13, level 4 gives floor(13.87) + 8 = 21.
int PlayerBonus::GetExp(int level) {
    if (level == 1 || level == 2) return 3 * level;
    const auto steps = static_cast<float>(level);
    return Saturate<int>(std::floor(std::pow(1.93f, steps)) + 2 * steps);
}

// Grows with the square of the cards: level 1 needs 3 cards and costs 9 * 40000 = 360000 coins,
// level 2 needs 6 and costs 1440000.
float PlayerBonus::GetCost(int level) {
    const auto cards = static_cast<float>(GetExp(level));
    return cards * cards * 40000;
}

int PlayerBonus::GetLevel() const {
    return _data ? Saturate<int>(_data->level) : 0;
}

int PlayerBonus::UpgradePoints() const {
    return _data ? Saturate<int>(_data->upgradePoints) : 0;
}

void PlayerBonus::InitView(BonusButton* view) {
    _view = view;
    _view->Init(_config.icon);
    _view->SetRewardProfitText(_rewardProfit);
    _view->OnClicked.Connect(this, &PlayerBonus::OnViewClicked);
    _view->OnRewardButtonResult.Connect(this, &PlayerBonus::OnRewardButtonResult);
    ShowState();
}

void PlayerBonus::SetData(DataBonus data) {
    // CurrentRow reads levels.at(level - 1), so a saved level above the config's list would throw
    // there.
    data.level = std::min(data.level, Saturate<uint32_t>(_config.levels.size()));
    _data = std::move(data);
    const std::optional<DateTime> lastUse = DateTime::Parse(_data->lastUsedTime);
    // The cooldown is counted from the recorded use, so time spent out of the game counts too. A
    // record without a readable time leaves the cooldown timer as it was.
    if (IsUnlocked() && lastUse) StartCooldown(*lastUse, CurrentRow());
    _cooldownTimer.Tick();
    _activeTimer.Tick();
    ShowState();
}

void PlayerBonus::Update() {
    _activeTimer.Tick();
    _cooldownTimer.Tick();
    if (!_activeTimer.IsCompleted()) _view->SetActionTimerText(_activeTimer.RemainingTime());
    if (!_cooldownTimer.IsCompleted()) _view->SetCooldownTimerText(_cooldownTimer.RemainingTime());

    const bool awaitsFirstUse = Type() == EnumBonusType::AIR_STRIKE && Save::Bonuses().AirStrikeFirstTimeUsed() &&
                                Save::DialogEvents().IsCompleted(EnumDialogEvent::AIRSTRIKE);
    awaitsFirstUse ? _view->ShowTutorial() : _view->HideTutorial();
}

void PlayerBonus::ShowState() {
    const bool isCoolingDown = !_cooldownTimer.IsCompleted();
    _view->SetActive(IsUnlocked());
    _view->SetInteractable(IsReady());
    _view->ShowActionTimer(!_activeTimer.IsCompleted());
    _view->ShowCooldownTimer(isCoolingDown);
    isCoolingDown&& _config.canReduceTimerForAds ? _view->EnableRewardButton() : _view->DisableRewardButton();
}

void PlayerBonus::OnViewClicked() {
    if (Type() == EnumBonusType::AIR_STRIKE) Save::Bonuses().RememberAirStrikeUse();
    if (IsReady()) Use();
    ShowState();
}

void PlayerBonus::Use() {
    // The row is kept for OnActiveTimeEnded: if the level rises during the active time, the
    // cooldown still follows the row that was used.
    _usedLevel = &CurrentRow();
    // With an active time the cooldown waits for OnActiveTimeEnded; without one it starts here and
    // the use is recorded.
    if (_usedLevel->activeTime > 0) {
        _activeTimer.Reset(_usedLevel->activeTime);
    } else {
        _data->lastUsedTime = NetTime::Time().ToString();
        StartCooldown(NetTime::Time(), *_usedLevel);
    }
    OnUsed(*_usedLevel);
}

void PlayerBonus::OnActiveTimeEnded() {
    StartCooldown(NetTime::Time(), *_usedLevel);
    ShowState();
}

void PlayerBonus::StartCooldown(DateTime from, const ConfBonusLevel& level) {
    _cooldownTimer.SetTargetTime(from.AddSeconds(GetCooldownTime(level)));
}

// The skill's percentage comes off the override if there is one, otherwise off the level's own
// cooldown: 20 percent off 300 seconds leaves 0.8 * 300 = 240. The clamp keeps a percentage above
// 100 from giving a negative time.
float PlayerBonus::GetCooldownTime(const ConfBonusLevel& level) const {
    const float percentOff = BonusCooldownSkill::GetDecay(G::GetPlayer().GetSkillLevel(EnumSkillType::BONUS_COOLDOWN));
    return Clamp01((100 - percentOff) / 100) * _overridenCooldown.value_or(level.cooldown);
}

void PlayerBonus::OnRewardButtonResult(bool result) {
    if (!result) return;
    if (Type() == EnumBonusType::AIR_STRIKE) AirStrikeBonus::ReportRewardedStrike();
    _cooldownTimer.ReduceTime(_rewardProfit);
    // The save holds the use rather than the deadline, so the cut moves that back too.
    if (const auto lastUse = DateTime::Parse(_data->lastUsedTime))
        _data->lastUsedTime = lastUse->AddSeconds(-_rewardProfit).ToString();
    ShowState();
}

void PlayerBonus::AddUpgradePoint() {
    Save::Inventory().RemoveConsumableItem(EnumConsumable::CARDS, 1);
    // The first card unlocks a locked bonus at level 1, and the same card then counts as a point
    // towards the next level.
    if (!_data) {
        _data.emplace().type = Type();
        _data->level = 1;
        ShowState();
    }
    ++_data->upgradePoints;
}

// True while the current level still lacks cards: at level 1 that is with 0, 1 or 2 points.
bool PlayerBonus::CheckCardForBuyingByCards() const {
    return HasNextLevel() && UpgradePoints() < GetExp(GetLevel());
}

// Coins come into play once the cards are complete, so this and CheckCardForBuyingByCards are
// never both true. At level 1 it takes 3 cards and more than 360000 coins.
bool PlayerBonus::CheckCardForBuyingByCoin() const {
    return HasNextLevel() && !CheckCardForBuyingByCards() &&
           GetCost(GetLevel()) < static_cast<float>(Save::Inventory().GetConsumableItemAmount(EnumConsumable::COIN));
}

void PlayerBonus::SetABEnabled(bool isEnabled) {
    _isAbEnabled = isEnabled;
    if (!isEnabled) _view->Hide();
}

void PlayerBonus::SetRewardProfit(float seconds) {
    _rewardProfit = seconds;
    _view->SetRewardProfitText(seconds);
}
