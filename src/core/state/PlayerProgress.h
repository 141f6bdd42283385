// The player's place in the levels and in the challenges, and the total of the coins earned from hits.
#pragma once

#include "core/save/IPersistent.h"
#include "foundation/records/data/DataProgress.h"

class Configs;
struct ConfChallenge;
struct ConfChallengeProgress;

enum class EnumUpgradeTanksType : int32_t { BY_CHIP, MERGING };

// How far the coins collected so far go towards opening a challenge.
struct ChallengeOpening {
    uint64_t Collected = 0;
    uint64_t Target = 0;
    float Ratio = 0;
};

class PlayerProgress : public IPersistent {
public:
    explicit PlayerProgress(const Configs& configs) : _configs(configs) {}

    // The number of completed levels.
    int Level() const;
    uint32_t LevelId() const { return _data.sequence.at(_data.position); }
    void IncreaseLevel();

    uint64_t CollectedPoints() const { return _data.sumCoinsAmount2; }
    void SetCollectedPoints(uint64_t value) { _data.sumCoinsAmount2 = value; }
    void AddCollectedPoints(uint64_t value);

    bool AirStrikeIsFree() const { return _data.airstrikeIsFree; }
    void SetAirStrikeIsFree(bool value) { _data.airstrikeIsFree = value; }
    bool WasAskReview() const { return _data.wasAskReview; }
    void SetWasAskReview(bool value) { _data.wasAskReview = value; }

    // Chooses the list of challenges. Until then there is no current one.
    void LoadChallengeData(EnumUpgradeTanksType upgradeTanksType);
    bool HasChallenge() const;
    // Null when there is none.
    const ConfChallenge* GetCurrentChallenge() const;
    // Null only while there is no list.
    const ConfChallenge* GetCurrentOrFirstChallenge() const;
    // -1 for one that is not in the list.
    int GetChallengeIndex(const ConfChallenge& challenge) const;
    // `remoteMultiplier` is the active challenge mode's. All zero without a current challenge.
    ChallengeOpening GetCurrentChallengeProgress(const ConfChallenge* challenge, float remoteMultiplier) const;

    uint32_t CompletedTiers() const { return _data.challenge.tierIndex + 1; }
    // True when that finished the challenge and the next one became current.
    bool IncreaseChallengeTier();
    // Gives the number of tickets spent on this challenge so far.
    uint32_t SpentTicket() { return ++_data.challenge.ticketsSpent; }

    bool ChallengeIsClose() const { return _data.challenge.isClosed; }
    void SetChallengeIsClose(bool value) { _data.challenge.isClosed = value; }
    bool ChallengeIsFirstEntry() const { return _data.challenge.isFirstEntry; }
    void SetChallengeIsFirstEntry(bool value);

    // The seconds that were left on the ticket timer when the save was loaded.
    float SavedTicketTimerTime() const { return _savedTicketTimerTime; }
    void SetSavedTicketTimerTime(float seconds) { _savedTicketTimerTime = seconds; }
    // What the next save will hold: the level sets it from its ticket generator whenever it writes its state.
    float ChallengeTimer() const { return _data.challenge.ticketTimer; }
    void SetChallengeTimer(float seconds) { _data.challenge.ticketTimer = seconds; }

    void Load(const DataGame& data) override;
    void Save(DataGame& data) const override;

private:
    void LoadSequence();
    void StartRandomSequence();

    const Configs& _configs;
    DataProgress _data;
    float _savedTicketTimerTime = 0;
    const ConfChallengeProgress* _challengeProgress = nullptr;
};

// The item that finishing levels works towards, and how far along it is.
class LevelReward {
public:
    explicit LevelReward(const DataGame& data);

    bool HaveItem() const { return ItemId() != 0; }
    uint32_t ItemId() const { return _data.itemId; }
    float Progress() const { return _data.progress; }

    void SetItem(uint32_t itemId) { _data.itemId = itemId; }
    void SetProgress(float progress) { _data.progress = progress; }
    void ChangeItemWithProgress(uint32_t itemId, float progress);
    void ResetProgress() { SetProgress(0); }
    void ResetItemWithProgress() { ChangeItemWithProgress(0, 0); }

    void Save(DataGame& data) const;

private:
    DataLevelReward _data;
};
