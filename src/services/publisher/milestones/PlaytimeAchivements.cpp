/*
 * Adds up game time from frame deltas and acts when the count of whole minutes changes. Awake
 * restores the counter, the time of the first start and the milestone flags. Update then advances
 * the counter and, on a new minute, sends the profile with the ad densities before it checks the
 * milestones. The counter lives in memory and is stored on pause and on quit.
 */
#include "services/publisher/milestones/PlaytimeAchivements.h"

#include <fmt/core.h>

#include "engine/math/Saturate.h"
#include "engine/platform/Preferences.h"
#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"
#include "services/publisher/AttributionIdConstants.h"
#include "services/publisher/milestones/ImpressionAchivements.h"

namespace {

constexpr char PLAY_TIME_ATTRIBUTE[] = "PlayTime";
constexpr char REWARDED_DENSITY_ATTRIBUTE[] = "Rewarded Density";
constexpr char INTERSTITIAL_DENSITY_ATTRIBUTE[] = "Inter Density";
// Together with the limit below, this gives events at 25, 50, 75 and 100 minutes.
constexpr int EVENT_EVERY_MINUTES = 25;
constexpr int LAST_EVENT_MINUTE = 100;

std::string KeyOf(int number) {
    return fmt::format("playTimeAchivements_{}", number);
}

// The local time, in seconds since the year 1 began.
double TotalSeconds() {
    using namespace std::chrono;
    const DateTime::Calendar now = DateTime::Now().Local();
    // Whole days since the first of January of year 1, to which the time of day is added. Ten
    // seconds past midnight on the second of January of that year would be 86400 + 10 = 86410.
    const days elapsed = sys_days(year(now.Year) / now.Month / now.Day) - sys_days(year(1) / 1 / 1);
    return double((elapsed + hours(now.Hour) + minutes(now.Minute) + seconds(now.Second)).count());
}

void ReportMinute(int minute) {
    if (minute % EVENT_EVERY_MINUTES == 0 && minute <= LAST_EVENT_MINUTE)
        Sdks::ServiceAnalytics().LogEvent(fmt::format("PlayTime: {} minutes", minute));

    const double minutes = minute;
    EventParams profile{{PLAY_TIME_ATTRIBUTE, minutes}};
    // Without an impression tracker the profile carries the play time alone.
    if (const ImpressionAchivements* ads = ImpressionAchivements::Instance()) {
        // Density is minutes per ad: 50 minutes with 10 rewarded ads give 5. With no ads there is
        // nothing to divide by, so the attribute is left out.
        if (ads->RewardedImpressions() > 0)
            profile.push_back({REWARDED_DENSITY_ATTRIBUTE, minutes / ads->RewardedImpressions()});
        if (ads->InterImpressions() > 0)
            profile.push_back({INTERSTITIAL_DENSITY_ATTRIBUTE, minutes / ads->InterImpressions()});
    }
    Sdks::EventAnalytics().ReportUserProfile(profile);
    Sdks::EventAnalytics().SendEventsBuffer();
}

}  // namespace

void PlaytimeAchivements::Awake() {
    _playTime.Create({"playTime", 0});
    _startTime.Create({"startTime", 0});
    // Taken on the first run; once SaveState has stored it, later runs keep the old value.
    if (!Preferences::HasKey(_startTime.Item.Name)) _startTime.Item.Value = TotalSeconds();

    // The key of milestone 0 stands for the whole set. It is read before the loop, because the
    // loop itself writes that key on a first run.
    const bool hasKeys = Preferences::HasKey(KeyOf(0));
    for (PlaytimeAchivement& achivement : _achivements) {
        const std::string key = KeyOf(achivement.NumberOfAchivement);
        if (!hasKeys) Preferences::SetInt(key, 0);
        achivement.Achived = Preferences::GetInt(key) == 1;
    }
    Preferences::Save();
    Object()->KeepAcrossScenes();
}

void PlaytimeAchivements::Update() {
    _oneSec += Time::Delta();
    if (_oneSec < 1) return;
    // Must be read before the seconds are added. When 59 grows to 60, the minute goes from 0 to 1
    // and the report runs.
    const int minuteBefore = PlayTime() / 60;
    _playTime.Item.Value = SaturatingAdd(PlayTime(), Saturate<int>(_oneSec));
    _oneSec = 0;

    // On the turn of the minute, so that a pause cannot repeat the report and a long frame cannot skip it.
    const int minute = PlayTime() / 60;
    if (minute == minuteBefore) return;
    ReportMinute(minute);
    CheckPlayTimeAchievements(minute);
}

void PlaytimeAchivements::OnApplicationPause(bool isPaused) {
    if (isPaused) SaveState();
}

// Create reads these values back in the next run.
void PlaytimeAchivements::SaveState() {
    _playTime.Save();
    _startTime.Save();
    Preferences::Save();  // no frame may follow to do it
}

void PlaytimeAchivements::CheckPlayTimeAchievements(int playTimeMinutes) {
    for (PlaytimeAchivement& achivement : _achivements) {
        // The minute must be past the value: the milestone of 5 is reported when the count turns
        // to 6.
        if (achivement.Achived || playTimeMinutes <= achivement.Value) continue;
        const std::string name = fmt::format("PlayTime_{}", achivement.Value);
        Sdks::ServiceAnalytics().LogEvent(name);
        Sdks::EventAnalytics().ReportEvent(name);
        // The token is looked up under a lower-case key, "playtime_5", while the analytics event
        // is "PlayTime_5".
        Sdks::Attribution().TrackEvent(AttributionIdConstants::AttributionEventTokensForPlaytime().At(
            fmt::format("playtime_{}", achivement.Value)));
        achivement.Achived = true;
        Preferences::SetInt(KeyOf(achivement.NumberOfAchivement), 1);
    }
    Preferences::Save();
}
