// Counts the seconds played, reports them once a minute, and reports each play-time milestone once.
#pragma once

#include <vector>

#include "services/publisher/Pelmora.h"
#include "services/publisher/milestones/Saveable.h"

class PlaytimeAchivements : public Pelmora::Singleton<PlaytimeAchivements> {
public:
    // In whole seconds of game time, over all runs.
    int PlayTime() const { return _playTime.Item.Value; }
    void SaveState();

private:
    struct PlaytimeAchivement {
        int Value;               // minutes
        int NumberOfAchivement;  // in its preference key, so never renumbered
        bool Achived = false;
    };

    void Awake() override;
    void Update() override;
    void OnApplicationPause(bool isPaused) override;
    void OnApplicationQuit() override { SaveState(); }
    void CheckPlayTimeAchievements(int playTimeMinutes);

    Saveable<int> _playTime;
    Saveable<double> _startTime;
    std::vector<PlaytimeAchivement> _achivements{{5, 5},  {10, 6},  {20, 7},  {40, 0},
                                                 {80, 1}, {150, 2}, {250, 3}, {400, 4}};
    float _oneSec = 0;
};
