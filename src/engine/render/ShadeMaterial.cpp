/*
 * Hands its colour and amount to the mesh renderers below an object as a flash.
 */
#include "engine/render/ShadeMaterial.h"

#include "engine/render/MeshRenderer.h"

void ShadeMaterial::ApplyTo(const SceneObject& object) const {
    for (MeshRenderer* renderer : object.GetComponentsInChildren<MeshRenderer>(Inactive::Include))
        renderer->SetFlash(_color, _amount);
}
