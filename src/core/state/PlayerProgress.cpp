/*
 * Tracks two independent walks, one through a sequence of level ids and one through the tiers of a
 * list of challenges. Finishing a level advances the position, and running off the end draws a new
 * random sequence. Challenges need LoadChallengeData to pick their list before any can be current.
 * Load repairs the timer and the sequence, and the whole record is written back by Save. The
 * reward for levels is kept apart in LevelReward, which reads and writes its own part of that
 * record.
 */
#include "core/state/PlayerProgress.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "core/save/SavedValue.h"
#include "core/settings/GameSettings.h"
#include "core/settings/LevelSettings.h"
#include "core/settings/SequenceBuilder.h"
#include "engine/math/Saturate.h"
#include "foundation/config/Configs.h"
#include "foundation/records/conf/ConfChallenges.h"
#include "foundation/records/data/DataGame.h"
#include "services/analytics/DirectAnalytics.h"
#include "services/analytics/ProductStatistics.h"

int PlayerProgress::Level() const {
    return Saturate<int>(_data.completed);
}

void PlayerProgress::IncreaseLevel() {
    _data.completed = SaturatingAdd(_data.completed, 1u);
    // The position must stay inside the sequence, because LevelId looks it up with at(), which
    // throws past the end.
    if (++_data.position >= _data.sequence.size()) StartRandomSequence();
}

void PlayerProgress::AddCollectedPoints(uint64_t value) {
    SetCollectedPoints(SaturatingAdd(CollectedPoints(), value));
}

void PlayerProgress::LoadChallengeData(EnumUpgradeTanksType upgradeTanksType) {
    const bool merging = upgradeTanksType == EnumUpgradeTanksType::MERGING;
    _challengeProgress =
        &_configs.Get<ConfChallengeProgress>(merging ? "@challenge/challenges" : "@challenge_with_chip/challenges");
}

bool PlayerProgress::HasChallenge() const {
    // The index may equal the size of the list, which means that the last challenge has been
    // completed.
    return _challengeProgress && _data.challenge.challengeIndex < _challengeProgress->challenges.size();
}

const ConfChallenge* PlayerProgress::GetCurrentChallenge() const {
    if (!HasChallenge()) return nullptr;
    return &_configs.Get<ConfChallenge>(_challengeProgress->challenges[_data.challenge.challengeIndex]);
}

const ConfChallenge* PlayerProgress::GetCurrentOrFirstChallenge() const {
    // Once the list is completed there is no current challenge, and its first one is given again.
    if (HasChallenge()) return GetCurrentChallenge();
    if (!_challengeProgress || _challengeProgress->challenges.empty()) return nullptr;
    return &_configs.Get<ConfChallenge>(_challengeProgress->challenges.front());
}

int PlayerProgress::GetChallengeIndex(const ConfChallenge& challenge) const {
    if (!_challengeProgress) return -1;
    const std::vector<uint32_t>& ids = _challengeProgress->challenges;
    const auto found = std::ranges::find(ids, challenge.id);
    return found == ids.end() ? -1 : int(found - ids.begin());
}

ChallengeOpening PlayerProgress::GetCurrentChallengeProgress(const ConfChallenge* challenge,
                                                             float remoteMultiplier) const {
    if (!HasChallenge() || !challenge) return {};
    const auto target = Saturate<uint64_t>(float(challenge->initial_value) * remoteMultiplier);
    // An initial value of 1000 with a multiplier of 1.5 gives a target of 1500, so 750 points make
    // 0.5. The ratio may exceed 1, and a target of 0 counts as reached instead of being divided
    // by.
    return {CollectedPoints(), target, target > 0 ? float(CollectedPoints()) / float(target) : 1};
}

bool PlayerProgress::IncreaseChallengeTier() {
    const ConfChallenge* challenge = GetCurrentChallenge();
    if (!challenge) return false;
    DataChallenge& state = _data.challenge;
    // The saved index counts from the first completed tier, so reaching the last index is completing them all.
    if (uint64_t(state.tierIndex) + 2 < challenge->tiers.size()) {
        // With three tiers, index 0 passes as 2 < 3 and becomes 1. At index 1, 3 < 3 fails and the
        // challenge is finished.
        ++state.tierIndex;
        return false;
    }
    ++state.challengeIndex;
    // Tier, tickets, timer and flags belong to one challenge, so the next starts from nothing.
    // Writing the flag directly avoids the reports that SetChallengeIsFirstEntry sends.
    state.tierIndex = state.ticketsSpent = 0;
    state.ticketTimer = 0;
    state.isFirstEntry = state.isClosed = false;
    return true;
}

void PlayerProgress::SetChallengeIsFirstEntry(bool value) {
    // The exchange stores the new value and gives the old one, so only a change is reported, in
    // either direction.
    if (std::exchange(_data.challenge.isFirstEntry, value) == value) return;
    DirectAnalytics::Report("quest_open");
    ProductStatistics::DesignEvent("quest_open");
}

void PlayerProgress::Load(const DataGame& data) {
    _data = data.progress;
    _data.levelReward.reset();
    // Older saves kept the total in 32 bits.
    if (_data.sumCoinsAmount != 0) _data.sumCoinsAmount2 = std::exchange(_data.sumCoinsAmount, 0);
    if (!std::isfinite(ChallengeTimer())) {
        SavedValue::ReportDamage("the ticket timer is not a number");
        SetChallengeTimer(DataChallenge().ticketTimer);
    }
    // Taken after the check above, so this copy is finite too.
    _savedTicketTimerTime = ChallengeTimer();
    LoadSequence();
}

void PlayerProgress::Save(DataGame& data) const {
    // This replaces the whole record, including the reward that Load cleared, so LevelReward::Save
    // has to come afterwards for the reward to be kept.
    data.progress = _data;
}

void PlayerProgress::LoadSequence() {
    const LevelSettings& levels = GameSettings::Levels();
    // Signed, because it is negative during the tutorial, and the position is then held at 0. With
    // a tutorial of 5 levels and 7 completed, the position is 2.
    const int64_t pastTutorial = int64_t(_data.completed) - levels.TutorialLenght();
    if (pastTutorial < std::ssize(levels.DefaultSequence())) {
        _data.sequence = SequenceBuilder::BuildDefault();
        // While the default sequence lasts, the position is worked out from the completed levels
        // and the saved one is ignored.
        _data.position = uint32_t(std::max<int64_t>(pastTutorial, 0));
    } else if (!std::ranges::all_of(_data.sequence, [&](uint32_t id) { return levels.Contains(id); })) {
        SavedValue::ReportDamage("unknown level in the sequence");
        StartRandomSequence();
    } else if (_data.position >= _data.sequence.size()) {
        // An empty sequence passes the check for unknown levels and is caught here, as any
        // position is at or past its end.
        StartRandomSequence();
    }
}

void PlayerProgress::StartRandomSequence() {
    _data.sequence = SequenceBuilder::BuildByPattern(GameSettings::Levels().GetRandomPattern());
    _data.position = 0;
}

LevelReward::LevelReward(const DataGame& data) : _data(data.progress.levelReward) {}

void LevelReward::ChangeItemWithProgress(uint32_t itemId, float progress) {
    SetItem(itemId);
    SetProgress(progress);
}

void LevelReward::Save(DataGame& data) const {
    data.progress.levelReward = _data;
}
