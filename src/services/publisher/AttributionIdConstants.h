// The tokens under which the attribution service knows the game and its events.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Event names with their tokens. The token of "ecpm_5_usd" is the setting ATTRIBUTION_ECPM_5_USD.
class AttributionTokens {
public:
    explicit AttributionTokens(const std::vector<std::string>& eventNames);

    // Throws for a name that the table does not have.
    const std::string& At(std::string_view eventName) const;

private:
    std::vector<std::pair<std::string, std::string>> _tokens;
};

class AttributionIdConstants {
public:
    static std::string AppToken();
    static std::string StartAppEventId();
    static const AttributionTokens& AttributionEventTokensForPlaytime();
    static const AttributionTokens& AttributionEventTokensForOther();
    static const AttributionTokens& AttributionEventtokenForCrossPromo();
};
