// The mark on a tab or section that says an upgrade can be bought there.
#pragma once

#include "engine/canvas/Image.h"

class UpgradeAvailability : public Component {
public:
    void SetUpgradeIsAvailable() { SetAvailable(true); }
    void SetUpgradeDisable() { SetAvailable(false); }
    void SetAvailable(bool isAvailable) {
        _isAvailable = isAvailable;
        GetComponent<Image>()->SetEnabled(isAvailable);
    }

private:
    void Awake() override { SetAvailable(_isAvailable); }

    bool _isAvailable = false;
};
