// The entry point of the publisher layer. It sits at the top of a scene and starts the layer once a run.
#pragma once

#include "engine/scene/Component.h"
#include "services/publisher/PelmoraSettings.h"

class PelmoraInternalBehaviour : public Component {
private:
    void Awake() override;
    void OnApplicationPause(bool isPaused) override;
    Routine Load(PelmoraSettings settings);
};
