// Tells the attribution service that the game was opened.
#pragma once

#include "engine/scene/Component.h"
#include "sdk/Sdks.h"
#include "sdk/analytics/Analytics.h"
#include "services/publisher/AttributionIdConstants.h"

class OpenEventScript : public Component {
private:
    void Start() override {
        Sdks::Attribution().TrackEvent(AttributionIdConstants::StartAppEventId());
        Object()->KeepAcrossScenes();
    }
};
