// Beside an InternetChecker and an ad manager: asks for all ads again each time the connection comes back.
#pragma once

#include "engine/scene/Component.h"

class InternetChecker;

class DisconnectionAdRequester : public Component {
public:
    bool IsAdWasRequestedAfterDisconnect = true;

    bool IsInternetAvailable() const;

private:
    void Start() override;
    void FixedUpdate() override;

    Ref<InternetChecker> _internetChecker;
    Ref<Component> _adManager;
};
