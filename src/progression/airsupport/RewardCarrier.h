// Something that holds reward packs on their way to the player. What it still holds when the game quits, or when it
// is destroyed, is paid at once; until then the autosave waits.
#pragma once

#include <deque>

#include "engine/scene/Component.h"
#include "progression/airsupport/RewardsPack.h"

class RewardCarrier : public Component {
protected:
    void Load(Delivery delivery);
    // The oldest.
    Delivery Unload();
    size_t Carried() const { return _cargo.size(); }

private:
    void Awake() final;
    void OnDestroy() final { CreditCargo(); }
    void CreditCargo();

    std::deque<Delivery> _cargo;
};
