// The rules of merging squads.
#pragma once

#include "battle/units/soldiers/SimpleClickerGroup.h"

class MergeClickers {
public:
    explicit MergeClickers(SimpleClickerGroup* owner) : _owner(owner) {}

    Ref<SimpleClickerGroup> Owner() const { return _owner; }
    // Whether any two squads could merge.
    bool HasMerging() const;
    static bool CanMerge(const FormationUnit* first, const FormationUnit* second);
    // `first` leaves the group and `second` gains a tier.
    void Merge(FormationUnit* first, FormationUnit* second) const;
    float GetAdditionalDamageForTier(uint32_t tier) const;
    // Does nothing when the coins fall short.
    static void BuyLevel(EnumClickerType type, bool byReward);

private:
    Ref<SimpleClickerGroup> _owner;
};
