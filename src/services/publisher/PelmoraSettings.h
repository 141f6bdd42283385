// The publisher layer's settings asset.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/resources/EnumNames.h"

enum class GameGenre { Hypercasual, Idle };
// The names stand in the order of the enumerators, so a new genre goes at the same place in both
// lists.
ENUM_NAMES(GameGenre, "Hypercasual", "Idle");

struct PelmoraSettings {
    // Has no extension; Load passes ".yaml" separately when it looks for the file.
    static constexpr char SETTING_RESOURCES_PATH[] = "Pelmora/Settings";

    struct Notification {
        std::string title;
        std::string message;
    };

    // None when the content has no such asset.
    static std::optional<PelmoraSettings> Load();

    std::string secondAnalyticsIosGameKey;
    std::string secondAnalyticsIosSecretKey;
    std::string secondAnalyticsAndroidGameKey;
    std::string secondAnalyticsAndroidSecretKey;
    std::string socialAppId;
    // The one list among the fields. Moving it or its neighbours affects the initializer order in
    // Load.
    std::vector<Notification> defaultNotifications;
    std::string pushNotificationTime;
    GameGenre gameGenre = GameGenre::Hypercasual;
    std::string privacyPolicyLink;
    std::string termsOfServiceLink;
};
