// The points in a frame at which the engine's systems, and plain objects that need a tick, do their work.
#pragma once

#include "engine/scene/Event.h"

// In the order in which they come. Components' Start, FixedUpdate, Update and LateUpdate and the routines lie between.
enum class FramePhase {
    Input,      // pointer events; answers from outside services
    Physics,    // after each FixedUpdate
    Tweens,     // after Update and the routines
    Animation,  // clips and particles, before LateUpdate
    Cameras,    // after LateUpdate
    End,        // before destroyed objects go
};

// A handler that throws is logged and counted; the others still run.
Event<>& OnFramePhase(FramePhase phase);
