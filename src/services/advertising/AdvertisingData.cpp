/*
 * Splits an SDK's start settings into four required texts, copied into the object, and a shared
 * table of additional values, and prints both for the log. Lookups by key go to the shared table
 * alone, so texts passed in through RequiredData are not found that way unless the table holds
 * them too.
 */
#include "services/advertising/AdvertisingData.h"

namespace {

constexpr std::string_view MASK = "********";

// Only a missing key throws, from At. A key that holds another kind than text gives an empty
// string.
std::string RequiredText(const AdsValues& settings, std::string_view key) {
    const auto* text = std::get_if<std::string>(&settings.At(key));
    return text ? *text : "";
}

struct TextOf {
    std::string operator()(std::monostate) const { return ""; }
    std::string operator()(const auto& value) const { return fmt::format("{}", value); }
};

}  // namespace

// The members are initialised in the order of their declaration, so the four texts are read before
// the pointer is moved away.
AdvertisingData::AdvertisingData(std::shared_ptr<const AdsValues> settings)
    : _required{RequiredText(*settings, "ADS_MEDIATION_KEY"), RequiredText(*settings, "ADS_BANNER_UNIT"),
                RequiredText(*settings, "ADS_REWARD_UNIT"), RequiredText(*settings, "ADS_INTERSTITIAL_UNIT")},
      _additional(std::move(settings)) {}

AdvertisingData::AdvertisingData(RequiredData required, std::shared_ptr<const AdsValues> additional)
    : _required(std::move(required)), _additional(additional ? std::move(additional) : std::make_shared<AdsValues>()) {}

std::string AdvertisingData::GetStringOr(std::string_view key, std::string defaultValue) const {
    return GetOr(key, std::move(defaultValue));
}

std::string AdvertisingData::ToString() const {
    std::string text = "Mediation units:\nRequired data:\n";
    const auto addLine = [&](std::string_view name, std::string_view value) {
        // Without the check for empty, a blank value would be masked whenever the mediation key is
        // blank too.
        text += fmt::format("{} - {}\n", name, !value.empty() && value == MediationKey() ? MASK : value);
    };
    addLine("Mediation key", MediationKey());
    addLine("Banner unit", BannerUnit());
    addLine("Reward unit", RewardUnit());
    addLine("Interstitial unit", InterstitialUnit());
    text += "Additional data:\n";
    // A table given to the first constructor still holds the four required keys, so they appear
    // here a second time. This is why masking goes by value and not by name.
    for (const auto& [key, value] : _additional->Entries()) addLine(key, std::visit(TextOf(), value));
    return text;
}
