// What is fixed when the game is built. The functions read content/settings.yaml, which the environment can override.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The stores that a build can target; ANDROID_TARGET_STORE selects one of them.
enum class EnumAndroidStore { PRIMARY, ALTERNATE };

// Holds no state. The constants are compiled in and need a rebuild to change, while the functions
// look their key up again on every call, so they see the environment as it is at that moment.
class Settings {
public:
    static constexpr char PACKAGE_ID[] = "com.example.lanternfall1";
    // Another name for the same array, not a copy, so the two cannot differ.
    static constexpr auto& PACKAGE_ID_FULL = PACKAGE_ID;
    static constexpr char DATA_FILE[] = "game.dat";
    static constexpr char IOS_APP_ID[] = "1000000001";
    static constexpr char GAME_COMPANY_NAME[] = "Lanternfall Team";
    static constexpr char GAME_PROJECT_NAME[] = "lanternfall";
    static constexpr char CLIENT_APP_NAME[] = "Lanternfall";
    static constexpr char CLIENT_APP_ICON[] = "Assets/Art/AppIcon/app_icon.png";
    static constexpr char VERSION[] = "1.1.3";
    // Nothing here derives this from VERSION, so changing one leaves the other as it was.
    static constexpr uint32_t VERSION_CODE = 1000103;
    static constexpr uint32_t VERSION_REV_NUMBER = 115847873;
    static constexpr char VERSION_REV_HASH[] = "160af";
    static constexpr char VERSION_BRANCH[] = "master";
    // Fixed at compile time; unlike the values read through Text, the environment cannot override
    // it.
    static constexpr EnumAndroidStore ANDROID_TARGET_STORE = EnumAndroidStore::PRIMARY;
    static constexpr char IOS_TARGET_OS_VERSION[] = "12.5";

    // Throws for a key that settings.yaml does not have.
    static std::string Text(std::string_view key);
    // On for "true" and "1".
    static bool Flag(std::string_view key);

    // These flags use their own names as keys, so LANTERNFALL_OFFLINE_REWARD_ENABLE=1 turns this
    // one on. A key missing from the file throws instead of counting as off.
    static bool OFFLINE_REWARD_ENABLE() { return Flag("OFFLINE_REWARD_ENABLE"); }
    static bool DAILY_REWARD_ENABLE() { return Flag("DAILY_REWARD_ENABLE"); }
    static bool LEVEL_REWARD_ENABLE() { return Flag("LEVEL_REWARD_ENABLE"); }
    static bool BUFF_SECTION_ENABLE() { return Flag("BUFF_SECTION_ENABLE"); }
    static bool SHOP_ENABLE() { return Flag("SHOP_ENABLE"); }

    // The text functions build a new string on each call. Store the result before taking a pointer
    // or a view into it, or that will dangle.
    static std::string SALT_KEY() { return Text("SALT_KEY"); }
    static std::string VI_KEY() { return Text("VI_KEY"); }
    static std::string TIME_SERVER_URL() { return Text("TIME_SERVER_URL"); }
    static std::string REMOTE_CONFIG_URL() { return Text("REMOTE_CONFIG_URL"); }
    static std::string PRIVACY_URL() { return Text("PRIVACY_URL"); }
    static std::string TERMS_OF_SERVICE_URL() { return Text("TERMS_OF_SERVICE_URL"); }
    static std::string STORE_URL() { return Text("STORE_URL"); }

    static std::string SOCIAL_APP_ID() { return Text("SOCIAL_APP_ID"); }
    static std::string ACQUISITION_KEY() { return Text("ACQUISITION_KEY"); }
    static std::string ATTRIBUTION_APP_TOKEN() { return Text("ATTRIBUTION_APP_TOKEN"); }
    static std::string ADS_MEDIATION_KEY() { return Text("ADS_MEDIATION_KEY"); }
    // Takes its value from ADS_MEDIATION_KEY() and not from a key of its own, as do the two below,
    // so overriding that one key changes all four values that MEDIATION() returns.
    static std::string ADS_BANNER_UNIT() { return ADS_MEDIATION_KEY(); }
    static std::string ADS_INTERSTITIAL_UNIT() { return ADS_MEDIATION_KEY(); }
    static std::string ADS_REWARD_UNIT() { return ADS_MEDIATION_KEY(); }
    // Unlike the ad units above, these three have separate keys and can be overridden one by one.
    static std::string PREBID_APP_ID() { return Text("PREBID_APP_ID"); }
    static std::string PREBID_INTER_KEY() { return Text("PREBID_INTER_KEY"); }
    static std::string PREBID_BANNER_KEY() { return Text("PREBID_BANNER_KEY"); }
    // The four ADS_ values by name.
    static std::vector<std::pair<std::string, std::string>> MEDIATION();
};
