// The coins that a kind's next level costs, with the remote multipliers for tanks and the helicopter.
#pragma once

#include "foundation/records/Enums.h"
#include "services/remote/IRemoteListener.h"

class EconomyUtils : public IRemoteListener {
public:
    // `level` is the kind's present level: 0 gives the price of its first group.
    static uint64_t Cost(EnumClickerType type, uint32_t level);

    static EconomyUtils& Instance();
    std::vector<std::string> RemoteKeys() const override;
    void ApplyRequestResult(const RemoteDataValue& dataValue) override;

private:
    struct Multipliers {
        double firstLevel = 1;
        double laterLevels = 1;

        uint64_t Apply(uint64_t price, uint32_t level) const;
    };

    Multipliers _tank;
    Multipliers _helicopter;
};
