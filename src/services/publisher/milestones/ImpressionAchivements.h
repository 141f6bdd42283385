// Forwards every ad impression to the analytics SDKs, keeps the player's totals, and reports each milestone of
// revenue, eCPM and impression count once.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

struct ImpressionData;

// Counts rewarded and fullscreen ads apart but measures the milestones on their sum. The two
// counts are public because the play-time report divides by them.
class ImpressionAchivements : public Component {
public:
    // The first tracker that woke.
    static ImpressionAchivements* Instance();

    // Covers earlier runs too, once Start has loaded the totals.
    int RewardedImpressions() const { return _rewarded.impressions; }
    int InterImpressions() const { return _inter.impressions; }

private:
    enum class ImpressionAchivementType { TotalRevenue, TotalEcpm, TotalImpressions };
    using Kind = ImpressionAchivementType;

    struct ImpressionAchivement {
        ImpressionAchivementType Type;
        // Dollars for revenue and eCPM, a plain count for impressions.
        float Value;
        int NumberOfAchivement;  // in its preference key, so never renumbered
        // A copy of the stored flag, filled in by Start.
        bool Achived = false;

        std::string Key() const;
        std::string ValueString() const;
        std::string ValueWithoutComma() const;
    };

    // Of one ad format, in US dollars.
    struct Totals {
        // Leads the preference keys, as in "userRewardedImpressions". Changing it would orphan the
        // totals that players have stored.
        std::string keyPrefix;
        int impressions = 0;
        float revenue = 0;

        void Add(double earned);
        void Load();
        // Writes the values, but leaves the Preferences::Save to the caller.
        void Store() const;
    };

    void Awake() override;
    void Start() override;
    void OnMediationImpressionTrackedEvent(const ImpressionData& data);
    void CheckAchivements();
    static void Report(const ImpressionAchivement& achivement, float total);

    Totals _rewarded{"userRewarded"};
    Totals _inter{"userInter"};
    // The numbers 0 to 24 are each used once, and a new milestone needs a fresh one, such as 25.
    // The position in the list is free, as the 20 impressions with number 24 show; it decides just
    // the order of reports when several fall together.
    std::vector<ImpressionAchivement> _achivements{
        {Kind::TotalRevenue, 0.5f, 8},    {Kind::TotalRevenue, 1, 9},        {Kind::TotalRevenue, 2, 10},
        {Kind::TotalRevenue, 4, 11},      {Kind::TotalRevenue, 6, 12},       {Kind::TotalRevenue, 7, 13},
        {Kind::TotalRevenue, 10, 14},     {Kind::TotalRevenue, 15, 15},      {Kind::TotalEcpm, 5, 0},
        {Kind::TotalEcpm, 15, 1},         {Kind::TotalEcpm, 25, 2},          {Kind::TotalEcpm, 35, 3},
        {Kind::TotalEcpm, 45, 4},         {Kind::TotalEcpm, 65, 5},          {Kind::TotalEcpm, 85, 6},
        {Kind::TotalEcpm, 100, 7},        {Kind::TotalImpressions, 1, 16},   {Kind::TotalImpressions, 5, 17},
        {Kind::TotalImpressions, 10, 18}, {Kind::TotalImpressions, 20, 24},  {Kind::TotalImpressions, 25, 19},
        {Kind::TotalImpressions, 45, 20}, {Kind::TotalImpressions, 100, 21}, {Kind::TotalImpressions, 200, 22},
        {Kind::TotalImpressions, 500, 23}};
};
