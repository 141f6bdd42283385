// The tiered challenges and the tickets that pay for them.
#pragma once

#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfBase.h"

struct ConfChallengeReward : BaseMetaStruct {
    RECORD(ConfChallengeReward, BaseMetaStruct);
    FIELD(uint32_t, proto_id) = 0;  // a consumable, an inventory item or a bonus
    FIELD(uint32_t, count) = 0;
};

struct ConfChallengeTier : BaseMetaStruct {
    RECORD(ConfChallengeTier, BaseMetaStruct);
    FIELD(uint32_t, target_value) = 0;
    FIELD(std::vector<ConfChallengeReward>, rewards);
};

struct ConfChallenge : ConfBase {
    RECORD(ConfChallenge, ConfBase);
    FIELD(uint32_t, initial_value) = 0;  // the coins to collect before it opens
    FIELD(EnumChallengeBoss, boss) = EnumChallengeBoss::UNKNOWN;
    FIELD(std::vector<ConfChallengeTier>, tiers);
};

// "@challenge/challenges" and "@challenge_with_chip/challenges"
struct ConfChallengeProgress : ConfBase {
    RECORD(ConfChallengeProgress, ConfBase);
    FIELD(std::vector<uint32_t>, challenges);  // ids of ConfChallenge records, in play order
};

// "@time_rewards/ticket_reward"
struct ConfTicketReward : ConfBase {
    RECORD(ConfTicketReward, ConfBase);
    FIELD(uint32_t, maxTicketCount) = 0;
    FIELD(uint32_t, startTicketCount) = 0;
};
