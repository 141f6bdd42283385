/*
 * Prices the next level of a unit kind by taking the base price from its balance formulas and, for
 * tanks and the helicopter, scaling it by remotely set multipliers. The multipliers live in one
 * run-scoped instance, which starts listening for remote data when first asked for. Until values
 * arrive they are 1.
 */
#include "battle/balance/EconomyUtils.h"

#include "battle/balance/UnitBalance.h"
#include "engine/math/Saturate.h"
#include "engine/platform/RunScoped.h"

uint64_t EconomyUtils::Cost(EnumClickerType type, uint32_t level) {
    switch (type) {
        case EnumClickerType::PANZER: {
            const uint64_t price = Instance()._tank.Apply(TankBalance::Cost(level), level);
            // The trip through float keeps 24 significant bits, so 16,777,217 becomes 16,777,216.
            return Saturate<uint64_t>(static_cast<float>(price));
        }
        case EnumClickerType::HELICOPTER: return Instance()._helicopter.Apply(HelicopterBalance::Cost(level), level);
        case EnumClickerType::ROBOT: return RobotBalance::Cost(level);
        case EnumClickerType::TAP: return TapBalance::Cost(level);
        case EnumClickerType::SATELLITE: return SatelliteBalance::Cost(level);
        default: return SimpleClickerBalance::Cost(level);
    }
}

EconomyUtils& EconomyUtils::Instance() {
    // Tests for the instance before creating it, so that it subscribes once and not on each price
    // query.
    if (!FindRunScoped<EconomyUtils>()) RunScoped<EconomyUtils>().ListenRemoteData();
    return RunScoped<EconomyUtils>();
}

// These keys must match the ones that ApplyRequestResult looks up.
std::vector<std::string> EconomyUtils::RemoteKeys() const {
    return {"FirstTankPrice", "FirstHeliPrice", "TankPriceMult", "HelicopterPriceMult"};
}

void EconomyUtils::ApplyRequestResult(const RemoteDataValue& dataValue) {
    const auto readIfPositive = [&](const std::string& key, double& multiplier) {
        const double value = dataValue.Results.at(key).DoubleValue();
        // Zero or a negative value leaves the earlier multiplier in force, so remote data cannot
        // make a unit free this way.
        if (value > 0) multiplier = value;
    };
    readIfPositive("FirstTankPrice", _tank.firstLevel);
    readIfPositive("FirstHeliPrice", _helicopter.firstLevel);
    readIfPositive("TankPriceMult", _tank.laterLevels);
    readIfPositive("HelicopterPriceMult", _helicopter.laterLevels);
}

uint64_t EconomyUtils::Multipliers::Apply(uint64_t price, uint32_t level) const {
    return Saturate<uint64_t>((level == 0 ? firstLevel : laterLevels) * static_cast<double>(price));
}
