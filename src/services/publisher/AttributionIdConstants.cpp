/*
 * Maps event names to attribution tokens that come from the settings. The names are fixed in three
 * tables, for playtime, other events and cross-promotion, which are kept in one run-scoped object
 * and therefore built together. A caller picks a table through its accessor and then asks it for a
 * name with At.
 */
#include "services/publisher/AttributionIdConstants.h"

#include <cctype>
#include <stdexcept>

#include "core/settings/Settings.h"
#include "engine/platform/RunScoped.h"

namespace {

// A new event needs its name in one of these lists and a matching setting, since the key is
// derived from the name.
struct Tables {
    AttributionTokens playtime{{"playtime_10", "playtime_150", "playtime_20", "playtime_250", "playtime_40",
                                "playtime_400", "playtime_5", "playtime_80"}};
    AttributionTokens other{
        {"ad_revenue_05_usd",  "ad_revenue_10_usd", "ad_revenue_15_usd", "ad_revenue_1_usd",   "ad_revenue_2_usd",
         "ad_revenue_4_usd",   "ad_revenue_6_usd",  "ad_revenue_7_usd",  "ecpm_15_usd",        "ecpm_25_usd",
         "ecpm_35_usd",        "ecpm_45_usd",       "ecpm_5_usd",        "ecpm_65_usd",        "ecpm_85_usd",
         "ecpm_100_usd",       "ad_impressions_1",  "ad_impressions_10", "ad_impressions_100", "ad_impressions_20",
         "ad_impressions_200", "ad_impressions_25", "ad_impressions_45", "ad_impressions_5",   "ad_impressions_500"}};
    AttributionTokens crossPromo{std::vector<std::string>{"cross_1"}};
};

}  // namespace

AttributionTokens::AttributionTokens(const std::vector<std::string>& eventNames) {
    for (const std::string& name : eventNames) {
        // The name "cross_1" becomes the key ATTRIBUTION_CROSS_1. The setting is read here, once,
        // and later lookups return the stored text.
        std::string key = "ATTRIBUTION_";
        // The letter is unsigned because toupper is undefined for negative values, which a plain
        // char may hold.
        for (unsigned char letter : name) key += char(std::toupper(letter));
        _tokens.emplace_back(name, Settings::Text(key));
    }
}

// A linear search that needs an exact match, upper and lower case included. The reference points
// into the table and must not outlive it.
const std::string& AttributionTokens::At(std::string_view eventName) const {
    for (const auto& [name, token] : _tokens)
        if (name == eventName) return token;
    throw std::out_of_range("No attribution token for " + std::string(eventName));
}

std::string AttributionIdConstants::AppToken() {
    return Settings::ATTRIBUTION_APP_TOKEN();
}

std::string AttributionIdConstants::StartAppEventId() {
    return Settings::Text("ATTRIBUTION_START_APP");
}

const AttributionTokens& AttributionIdConstants::AttributionEventTokensForPlaytime() {
    return RunScoped<Tables>().playtime;
}

const AttributionTokens& AttributionIdConstants::AttributionEventTokensForOther() {
    return RunScoped<Tables>().other;
}

const AttributionTokens& AttributionIdConstants::AttributionEventtokenForCrossPromo() {
    return RunScoped<Tables>().crossPromo;
}
