/*
 * Turns each impression event from the ad mediation into analytics events, running totals and
 * milestone reports. Awake connects to the event and Start restores the totals and the milestone
 * flags from the preferences. After that, an event is forwarded first, then added to the totals of
 * its format, and then the milestones are compared with the sum of both formats. The preferences
 * hold the totals and the flags, so a milestone reached in one run is not reported again in the
 * next.
 */
#include "services/publisher/milestones/ImpressionAchivements.h"

#include <fmt/core.h>

#include "engine/math/Saturate.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RunScoped.h"
#include "sdk/Sdks.h"
#include "sdk/ads/IAdMediation.h"
#include "sdk/analytics/Analytics.h"
#include "sdk/social/Social.h"
#include "services/publisher/AttributionIdConstants.h"

namespace {

struct Shared {
    Ref<ImpressionAchivements> instance;
};

// Dollars per thousand impressions. Without impressions it is NaN, which reaches no milestone.
float Ecpm(float revenue, int impressions) {
    // For example, 0.05 dollars from 10 impressions give 0.05 / 10 * 1000, an eCPM of 5. The check
    // on the count keeps a zero out of the division.
    return impressions > 0 ? revenue / float(impressions) * 1000 : std::numeric_limits<float>::quiet_NaN();
}

// Runs for every ad format, also for those that the totals leave out.
void Forward(const ImpressionData& data) {
    EngineLog::Info("[Pelmora SDK] ImpressionSuccessEvent: " +
                    (data.instanceName.empty() ? "null" : data.instanceName));
    Sdks::Social().LogAppEvent("Ad Revenue", 0.0f,
                               {{"AdRevenue", data.revenue ? fmt::format("{}", *data.revenue) : ""}});

    // The service analytics get 0 for an unknown revenue, while the event analytics below get an
    // empty value.
    const double revenue = data.revenue.value_or(0);
    EventParams params{{"ad_platform", "mediation"},     {"ad_source", data.adNetwork}, {"ad_unit_name", data.adUnit},
                       {"ad_format", data.instanceName}, {"currency", "USD"},           {"value", revenue}};
    IServiceAnalytics& service = Sdks::ServiceAnalytics();
    service.LogEvent("ad_impression_mediation", params);
    service.LogEvent("ad_impression", params);
    service.LogEvent("total_revenue", {{"value", revenue}, {"currency", "USD"}});

    // This overwrites the last parameter, so "value" must stay at the end of the list above.
    if (!data.revenue) params.back().value = std::monostate();
    Sdks::EventAnalytics().ReportEvent("ad_impression_mediation", params);
}

}  // namespace

std::string ImpressionAchivements::ImpressionAchivement::Key() const {
    return fmt::format("impressionAchivement_{}", NumberOfAchivement);
}

std::string ImpressionAchivements::ImpressionAchivement::ValueString() const {
    return fmt::format("{}", Value);
}

// For use inside event names: 0.5 becomes "05".
std::string ImpressionAchivements::ImpressionAchivement::ValueWithoutComma() const {
    std::string text = ValueString();
    std::erase(text, '.');
    return text;
}

void ImpressionAchivements::Totals::Add(double earned) {
    // Saturates, so a full counter stays at its maximum and does not wrap to a negative number.
    impressions = SaturatingAdd(impressions, 1);
    revenue += float(earned);
    Store();
}

// The stored eCPM is not read back, because it follows from the other two numbers.
void ImpressionAchivements::Totals::Load() {
    impressions = Preferences::GetInt(keyPrefix + "Impressions");
    revenue = Preferences::GetFloat(keyPrefix + "AdRevenue");
}

void ImpressionAchivements::Totals::Store() const {
    Preferences::SetInt(keyPrefix + "Impressions", impressions);
    Preferences::SetFloat(keyPrefix + "AdRevenue", revenue);
    // Stores 0 when there are no impressions, so that the NaN from Ecpm does not get into the
    // preferences.
    Preferences::SetFloat(keyPrefix + "ECPM", impressions > 0 ? Ecpm(revenue, impressions) : 0);
}

ImpressionAchivements* ImpressionAchivements::Instance() {
    return RunScoped<Shared>().instance;
}

void ImpressionAchivements::Awake() {
    // A later tracker does not displace one that is already registered.
    if (!Instance()) RunScoped<Shared>().instance = this;
    Sdks::Mediation().OnImpression.Connect(this, &ImpressionAchivements::OnMediationImpressionTrackedEvent);
}

void ImpressionAchivements::Start() {
    // This one key tells whether an earlier run has stored its state. On a first run the zeros are
    // written out, so the next run finds the key and loads.
    if (Preferences::HasKey(_rewarded.keyPrefix + "Impressions")) {
        _rewarded.Load();
        _inter.Load();
        for (ImpressionAchivement& achivement : _achivements)
            achivement.Achived = Preferences::GetInt(achivement.Key()) != 0;
    } else {
        _rewarded.Store();
        _inter.Store();
        for (const ImpressionAchivement& achivement : _achivements) Preferences::SetInt(achivement.Key(), 0);
    }
    Preferences::Save();
}

void ImpressionAchivements::OnMediationImpressionTrackedEvent(const ImpressionData& data) {
    Forward(data);
    // The instance name decides the format. Names other than these two add nothing to the totals.
    const bool isRewarded = data.instanceName == "rewarded video";
    if (isRewarded || data.instanceName == "fullscreen") {
        // Without a known revenue the impression is not counted either, so it cannot pull the eCPM
        // down.
        if (!data.revenue) return;
        (isRewarded ? _rewarded : _inter).Add(*data.revenue);
        if (isRewarded) Sdks::ServiceAnalytics().LogEvent("ad_reward");
    }
    Preferences::Save();
    CheckAchivements();
}

// Several milestones can fall in one call. With 0.6 dollars from 100 impressions the eCPM is 6,
// which reaches the revenue milestone of 0.5, the eCPM milestone of 5 and the impression
// milestones up to 100.
void ImpressionAchivements::CheckAchivements() {
    const int impressions = SaturatingAdd(_rewarded.impressions, _inter.impressions);
    const float revenue = _rewarded.revenue + _inter.revenue;
    const float ecpm = Ecpm(revenue, impressions);
    EngineLog::Warning(fmt::format("total rev: {} ecpm: {} impression: {}", revenue, ecpm, impressions));

    for (ImpressionAchivement& achivement : _achivements) {
        const float total = achivement.Type == Kind::TotalRevenue ? revenue
                            : achivement.Type == Kind::TotalEcpm  ? ecpm
                                                                  : float(impressions);
        // Reaching the exact value is enough. A NaN eCPM compares false here, which keeps eCPM
        // milestones closed until there is an impression.
        const bool isReached = total >= achivement.Value;
        if (achivement.Achived || !isReached) continue;
        Report(achivement, total);
        // The flag in memory stops a second report in this run, and the preference stops it in
        // later runs.
        achivement.Achived = true;
        Preferences::SetInt(achivement.Key(), 1);
    }
}

// Builds the names by kind: a revenue milestone of 0.5 is sent as "ad_revenue_05_usd", while the
// log and the detail keep "0.5$". Only revenue milestones fill the service parameters; the other
// kinds send the event without them.
void ImpressionAchivements::Report(const ImpressionAchivement& achivement, float total) {
    const std::string value = achivement.ValueString();
    std::string name, logged;
    EventParams serviceParams, detail;
    switch (achivement.Type) {
        case Kind::TotalRevenue:
            name = "ad_revenue_" + achivement.ValueWithoutComma() + "_usd";
            logged = "ad_revenue_" + value + "$";
            serviceParams = {{IServiceAnalytics::PARAMETER_CURRENCY, "USD"},
                             {IServiceAnalytics::PARAMETER_VALUE, value}};
            detail.push_back({"Ad Revenue", "> " + value + "$"});
            break;
        case Kind::TotalEcpm:
            name = "ecpm_" + value + "_usd";
            logged = "eCPM > " + value + "$";
            detail.push_back({"eCPM", "> " + value + "$"});
            break;
        case Kind::TotalImpressions:
            logged = name = "ad_impressions_" + value;
            detail.push_back({"Ad Impressions", "> " + value});
            break;
    }
    Sdks::ServiceAnalytics().LogEvent(name, serviceParams);
    Sdks::EventAnalytics().ReportEvent("impressionAchivements", detail);
    // Sends the player's actual total, not the threshold of the milestone.
    Sdks::Social().LogAppEvent("social_achievement_unlocked", total, detail);
    // The event name is also the key of the attribution token, so a change to a name or a new
    // milestone must be matched in that table.
    Sdks::Attribution().TrackEvent(AttributionIdConstants::AttributionEventTokensForOther().At(name));
    EngineLog::Warning("Achivement unlocked and send: " + logged);
}
