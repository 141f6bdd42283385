/*
 * Turns the YAML asset into a PelmoraSettings value that the caller owns.
 */
#include "services/publisher/PelmoraSettings.h"

#include "engine/resources/Resources.h"

std::optional<PelmoraSettings> PelmoraSettings::Load() {
    // Looking for the file first lets a missing asset come back as an empty optional, which the
    // caller can report, before any attempt to load it.
    if (!Resources::FindFile(SETTING_RESOURCES_PATH, ".yaml")) return std::nullopt;
    const Data& data = Resources::LoadData(SETTING_RESOURCES_PATH);
    // Designated initializers must follow the order in which the struct declares its members. The
    // notifications are left out here, so they start empty and are filled by the loop below.
    PelmoraSettings settings{.secondAnalyticsIosGameKey = data["secondAnalyticsIosGameKey"].Text(),
                             .secondAnalyticsIosSecretKey = data["secondAnalyticsIosSecretKey"].Text(),
                             .secondAnalyticsAndroidGameKey = data["secondAnalyticsAndroidGameKey"].Text(),
                             .secondAnalyticsAndroidSecretKey = data["secondAnalyticsAndroidSecretKey"].Text(),
                             .socialAppId = data["socialAppId"].Text(),
                             .pushNotificationTime = data["pushNotificationTime"].Text(),
                             .gameGenre = data["gameGenre"].As<GameGenre>(),
                             .privacyPolicyLink = data["privacyPolicyLink"].Text(),
                             .termsOfServiceLink = data["termsOfServiceLink"].Text()};
    // Notifications keep the order of the asset, and an empty list there leaves the vector empty.
    for (const Data& item : data["defaultNotifications"].Items())
        settings.defaultNotifications.push_back({item["title"].Text(), item["message"].Text()});
    return settings;
}
