// A kind of skill. There is one stateless object of each kind; owners keep their level in a `GameSkillData`.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/records/Enums.h"
#include "progression/market/GameMarket.h"

struct AttackData;
struct ConfSkill;

class BaseSkill {
public:
    virtual ~BaseSkill() = default;

    void SetConf(const ConfSkill* conf) { _conf = conf; }
    bool HasConf() const { return _conf != nullptr; }
    const ConfSkill& Conf() const;
    uint32_t ID() const;
    int Order() const;
    const std::string& Title() const;
    const std::string& Description() const;
    const std::string& IconPath() const;

    // What the next level changes, for the market.
    virtual std::string GetInfo(uint32_t level) const = 0;
    virtual uint64_t GetCost(uint32_t level) const;

protected:
    static std::string GetChanceInfo(uint32_t level, const GameMarket::ValueAtLevel& calc);
    static std::string GetCritInfo(uint32_t level, const GameMarket::ValueAtLevel& calc);
    static std::string GetExpInfo(uint32_t level, const GameMarket::ValueAtLevel& calc);
    static std::string GetRobotSkillProfit(uint32_t level, const GameMarket::ValueAtLevel& calc);

private:
    const ConfSkill* _conf = nullptr;
};

// A skill that works on every shot of its group.
class AttackSkill : public BaseSkill {
public:
    virtual void ApplyTo(AttackData& info, uint32_t level) const = 0;
};
