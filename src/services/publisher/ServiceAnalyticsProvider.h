// Checks that the remote-configuration and analytics service can be used, and tells the game when it can.
// A scene must hold one, or the remote values never arrive.
#pragma once

#include "engine/scene/Component.h"

class IServiceApp;

class ServiceAnalyticsProvider : public Component {
public:
    static ServiceAnalyticsProvider* Instance();
    // None until the service is ready.
    static IServiceApp* App();
    static bool IsReady();

private:
    void Awake() override;
    void Start() override;
    static void ConnectService();
};
