/*
 * Forwards each event within the call to the receiver that Sink returns, adding at most some fixed
 * arguments or a formatted location name. The functions keep no state of their own, so changing
 * the receiver means changing Sink alone.
 */
#include "services/analytics/ProductStatistics.h"

#include "engine/platform/RunScoped.h"
#include "services/analytics/IProductSDK.h"

namespace {

IProductSDK& Sink() {
    return RunScoped<NullProductSDK>();
}

// The minus sign does not count as a digit.
std::string Padded(int number, int digits) {
    // The width in fmt includes the sign, so a negative number gets one column more: with two
    // digits, 5 becomes "05" and -5 becomes "-05". A longer number is not cut: 123 stays "123".
    return fmt::format("{:0{}}", number, number < 0 ? digits + 1 : digits);
}

}  // namespace

namespace ProductStatistics {

void Init() {}

void DesignEvent(const std::string& id) {
    Sink().AddDesignEvent(id);
}

void AdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
             const std::string& adPlacement) {
    Sink().AddAdEvent(adAction, adType, adSdkName, adPlacement);
}

void RewardedVideoShown(const std::string& adPlacement) {
    AdEvent(EnumProductAdAction::SHOW, EnumProductAdType::REWARDED_VIDEO, "AdNetwork", adPlacement);
}

void ResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                    const std::string& itemType, const std::string& itemId) {
    Sink().AddResourcesEvent(flow, currency, amount, itemType, itemId);
}

void LocationEvent(EnumProductProgressStatus status, int id) {
    // The world is fixed at 1, so id 7 is reported as "world_01 - location_007".
    Sink().AddProgressionEvent(status, CombineLocationName(id, 1));
}

void ProgressionEvent(EnumProductProgressStatus status, const std::string& id) {
    Sink().AddProgressionEvent(status, id);
}

std::string CombineLocationName(int locationId, int worldId) {
    return fmt::format("world_{} - location_{}", Padded(worldId, 2), Padded(locationId, 3));
}

}  // namespace ProductStatistics
