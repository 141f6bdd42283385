// One permanent upgrade that is bought level by level.
#pragma once

#include "foundation/records/conf/ConfLevels.h"

class Buff {
public:
    static constexpr int CURRENT_LEVEL = -1;

    explicit Buff(const ConfBuff& config) : _config(&config) {}

    EnumBuffType Type() const { return _config->buffType; }
    const std::string& Title() const { return _config->view.title; }
    // A resource path; empty for none.
    const std::string& Icon() const { return _config->view.icon; }

    int MaxLevel() const { return static_cast<int>(_config->progression.levels.size()); }
    int GetCurrentLevel() const;
    bool CanUpgrade() const { return GetCurrentLevel() < MaxLevel(); }
    // A level outside the list gives the nearest one in it.
    const ConfBuffLevel& GetLevelInfo(int level = CURRENT_LEVEL) const;

private:
    const ConfBuff* _config;
};
