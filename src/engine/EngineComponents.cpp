/*
 * Registers engine component types with the templates in one call: the canvas, feedback and render
 * groups through functions of their own, the listener and the physics types directly.
 */
#include "engine/EngineComponents.h"

#include "engine/audio/AudioListener.h"
#include "engine/canvas/CanvasComponents.h"
#include "engine/feedback/FeedbackComponents.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/RenderComponents.h"
#include "engine/resources/Templates.h"

void RegisterEngineComponents() {
    Templates::Register<AudioListener>();
    RegisterCanvasComponents();
    RegisterFeedbackComponents();
    RegisterRenderComponents();

    Templates::Register<BoxCollider>();
    Templates::Register<CapsuleCollider>();
    Templates::Register<SphereCollider>();
    Templates::Register<Rigidbody>();
}
