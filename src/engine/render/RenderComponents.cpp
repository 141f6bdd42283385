/*
 * Makes the 3D components known to templates and handles the `model` key twice: once to bake a
 * model ahead in steps, and once to put it on an object's renderer.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelStage.h"
#include "engine/render/ShadeMaterial.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/Beam.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Resources.h"
#include "engine/resources/Templates.h"

namespace {
// A few milliseconds of baking, for a location's parts.
constexpr std::size_t PARTS_A_FRAME = 8;
}  // namespace

void RegisterRenderComponents() {
    Templates::Register<Animator>();
    Templates::Register<Beam>();
    Templates::Register<Camera>();
    Templates::Register<MeshRenderer>();
    Templates::Register<ModelStage>();
    Templates::Register<ParticleSystem>();
    Templates::Register<ShadeMaterial>();
    Templates::RegisterKey("model", [](const TemplateObject& target, const Data& value) {
        // A MeshRenderer is added only where the object has none, and the model it already carries
        // is passed into the read.
        MeshRenderer* renderer = target.object.GetOrAddComponent<MeshRenderer>();
        renderer->SetModel(Model::Read(value, renderer->GetModel()));
        return true;
    });
    // A large model is baked over several frames.
    Templates::RegisterStepAhead("model", [](const Data& value) -> std::vector<Templates::Step> {
        // Only a plain name with a .yaml file behind it is baked ahead; a model written in place
        // gets no steps.
        if (!value.IsScalar() || !Resources::FindFile(value.Text(), ".yaml")) return {};
        return Model::LoadInSteps(value.Text(), PARTS_A_FRAME);
    });
}
