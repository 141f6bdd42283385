// Reference figures of ad revenue by country and placement. Nothing in play reads them.
#pragma once

#include <string>
#include <vector>

struct ConfRevenueItem {
    std::string country;
    std::string placement;  // "full", "rewarded_video" or "banner"
    float revenue;
};

// The rows of one country stand together. Both lists are built on first use.
class ConfRevenues {
public:
    static constexpr float conversion_rate = 0;

    static const std::vector<ConfRevenueItem>& revenues_HC();
    static const std::vector<ConfRevenueItem>& revenues_IDLE();
};
