#include "engine/render/RenderComponents.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ModelStage.h"
#include "engine/render/ShadeMaterial.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/effects/Beam.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/render/model/Model.h"
#include "engine/resources/Templates.h"

void RegisterRenderComponents() {
    Templates::Register<Animator>();
    Templates::Register<Beam>();
    Templates::Register<Camera>();
    Templates::Register<MeshRenderer>();
    Templates::Register<ModelStage>();
    Templates::Register<ParticleSystem>();
    Templates::Register<ShadeMaterial>();
    Templates::RegisterKey("model", [](const TemplateObject& target, const Data& value) {
        MeshRenderer* renderer = target.object.GetOrAddComponent<MeshRenderer>();
        renderer->SetModel(Model::Read(value, renderer->GetModel()));
        return true;
    });
}
