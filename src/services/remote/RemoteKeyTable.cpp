/*
 * Lists the tunable keys with their defaults and decides whether a delivered value has the form
 * its readers expect. RemoteData takes the table once, feeds the defaults to the service and uses
 * Accepts to replace unreadable values.
 */
#include "services/remote/RemoteKeyTable.h"

namespace {

// "8.30" is half past eight.
bool IsTimeOfDay(const std::string& text) {
    const size_t point = text.find('.');
    // A bare hour such as "8" is refused.
    if (point == std::string::npos) return false;
    const std::string rest = text.substr(point + 1);
    const int64_t hour = RemoteValue(text.substr(0, point)).LongValue();
    // Reading stops at a second point, so "8.30.15" counts as 8 and 30. A part that is no number
    // throws, which Accepts turns into a refusal.
    const int64_t minute = RemoteValue(rest.substr(0, rest.find('.'))).LongValue();
    // "24.00" and "8.60" are out of range.
    return hour >= 0 && hour < 24 && minute >= 0 && minute < 60;
}

}  // namespace

bool RemoteDataItem::Accepts(const RemoteValue& value) const {
    // The reading itself is the test: the results are dropped, and an invalid_argument means that
    // the value does not fit.
    try {
        switch (readAs) {
            case ReadAs::BOOLEAN: value.BooleanValue(); break;
            case ReadAs::INTEGER: value.LongValue(); break;
            case ReadAs::NUMBER: value.DoubleValue(); break;
            // Returns directly, because a time can be readable as numbers and still be out of
            // range.
            case ReadAs::TIME_OF_DAY: return IsTimeOfDay(value.StringValue());
        }
        return true;
    } catch (const std::invalid_argument&) {
        return false;
    }
}

// RemoteData itself looks up AirStrikeButton, AirStrikeCooldown, AirStrikeReduce, UpgradeTanksType
// and ShootingType by name with at(), which throws for a missing key, so renaming or removing one
// must be done in both places.
std::vector<RemoteDataItem> RemoteKeyTable() {
    using enum RemoteDataItem::ReadAs;
    return {
        {"AirStrikeButton", true, BOOLEAN},
        {"AirStrikeCooldown", 900, INTEGER},
        {"AirStrikeReduce", 300, INTEGER},
        {"AirStrikeDelay", 60, INTEGER},
        {"HelicopterPriceMult", 2, NUMBER},
        {"TankPriceMult", 1, NUMBER},
        {"DailyOfferTime", "8.00", TIME_OF_DAY},
        {"FirstHeliPrice", 1, NUMBER},
        {"FirstTankPrice", 1, NUMBER},
        {"InterDelaySec", 45, INTEGER},
        {"InterStartSec", 65, INTEGER},
        {"QuestMultiplier", 0.5f, NUMBER},
        {"RewardButtonType", 1, INTEGER},
        {"RewardOnlyMoney", true, BOOLEAN},
        {"RewardShowDelay", 30, INTEGER},
        {"TicketGenDelay", 300, INTEGER},
        {"RateUsTimer", 9000, INTEGER},
        {"ChallengeMode", 1, INTEGER},
        {"UpgradeTanksType", 0, INTEGER},
        {"FreeUpgradesForReward", false, BOOLEAN},
        {"ShowInterAfterCloseWindow", false, BOOLEAN},
        {"AudioAdsTimer", 30, INTEGER},
        {"ShootingType", 1, INTEGER},
        {"EnvironmentSequence", 153624, INTEGER},
        {"MaxTicketCount", 5, INTEGER},
        {"CrossPromoDuration", 30, INTEGER},
        {"CrossPromoStartShow", -1, INTEGER},
        {"AdBreakType", 1, INTEGER},
        {"RewardInter", true, BOOLEAN},
        {"NeedShowAdBreak", false, BOOLEAN},
    };
}
