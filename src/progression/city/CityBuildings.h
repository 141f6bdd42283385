// The kinds of building: what unlocks each, what it opens, and when it is busy or wants attention.
#pragma once

#include "progression/city/CityBuilding.h"

// Gives each kind of building its own answers to the questions that CityBuilding asks: may it
// unlock, does it want attention, should it look busy, and which window does it open. CityLocation
// asks for the highlight every frame once the level is ready. Four of the kinds look busy exactly
// when they want attention, while the bank and the lab keep the two apart.
class CityBank : public CityBuilding {
    bool CanUnlock() const override;
    bool NeedHighlight() const override { return IsUnlockableOr(IsFilledTo(0.99f)); }
    // Asks for a smaller share than NeedHighlight does, so the two signals can start at different
    // fill levels.
    bool NeedPlayWorkingFeedback() const override { return IsUnlockableOr(IsFilledTo(0.5f)); }
    Window* OnOpen() override;
    static bool IsFilledTo(float share);
};

class CityLab : public CityBuilding {
    bool CanUnlock() const override;
    // The lab never raises the city's attention flag, though it can still look busy.
    bool NeedHighlight() const override { return false; }
    bool NeedPlayWorkingFeedback() const override;
    Window* OnOpen() override;
};

class CityCasino : public CityBuilding {
    bool CanUnlock() const override;
    bool NeedHighlight() const override;
    bool NeedPlayWorkingFeedback() const override { return NeedHighlight(); }
    Window* OnOpen() override;
};

class CityMilitaryBase : public CityBuilding {
    bool CanUnlock() const override;
    bool NeedHighlight() const override;
    bool NeedPlayWorkingFeedback() const override { return NeedHighlight(); }
    Window* OnOpen() override;
};

class CityAdministration : public CityBuilding {
    bool CanUnlock() const override;
    bool NeedHighlight() const override;
    bool NeedPlayWorkingFeedback() const override { return NeedHighlight(); }
    Window* OnOpen() override;
};

class CityMerge : public CityBuilding {
    bool CanUnlock() const override;
    bool NeedHighlight() const override;
    bool NeedPlayWorkingFeedback() const override { return NeedHighlight(); }
    Window* OnOpen() override;
    void Start() override;
    static bool CanMergeSquads();
};
