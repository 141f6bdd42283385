// Product analytics, without the game knowing who receives them. In this build nobody does.
#pragma once

#include <string>

enum class EnumProductAdAction { CLICKED, LOADED, REQUEST, SHOW, FAILED_SHOW, REWARD_RECEIVED, UNDEFINED };
enum class EnumProductAdType { BANNER, INTERSTITIAL, PLAYABLE, VIDEO, OFFER_WALL, REWARDED_VIDEO, UNDEFINED };
enum class EnumProductProgressStatus { START, COMPLETE, FAIL, UNDEFINED };
enum class EnumProductResourcesFlow { SINK, SOURCES, UNDEFINED };

namespace ProductStatistics {

void Init();
void DesignEvent(const std::string& id);
void AdEvent(EnumProductAdAction adAction, EnumProductAdType adType, const std::string& adSdkName,
             const std::string& adPlacement);
// The one ad event that the features send: a rewarded video was shown at this placement.
void RewardedVideoShown(const std::string& adPlacement);
void ResourcesEvent(EnumProductResourcesFlow flow, const std::string& currency, float amount,
                    const std::string& itemType, const std::string& itemId);
void LocationEvent(EnumProductProgressStatus status, int id);
void ProgressionEvent(EnumProductProgressStatus status, const std::string& id);
std::string CombineLocationName(int locationId, int worldId);

}  // namespace ProductStatistics
