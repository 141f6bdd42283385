// The catalogue of buffs, at most one of each type.
#pragma once

#include "progression/buffs/Buff.h"

class BuffSettings {
public:
    explicit BuffSettings(const ConfGameBuffs& config);

    // Null when there is none of that type.
    const Buff* TryGet(EnumBuffType type) const;

private:
    std::vector<Buff> _loadedBuffs;
};
