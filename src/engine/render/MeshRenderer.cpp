/*
 * Binds a model's joints to scene objects, then measures and draws each joint's mesh at its
 * object's transform. _joints runs parallel to the model's joints, so one index serves both, and
 * IsShown decides which of them count.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/animation/Animator.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/model/Model.h"

void MeshRenderer::SetModel(std::shared_ptr<const Model> model) {
    // Joint 0 is this object itself, hence the loop starts at 1. A joint's parent must come before
    // it in the model, since it is looked up here by index.
    _joints = {Object()};
    for (const Model::Joint& joint : std::span(model->joints).subspan(1)) {
        SceneObject* parent = _joints[joint.parent];
        // A child that already has the joint's name is reused, but its position and rotation are
        // overwritten.
        SceneObject* object = parent->Find(joint.name);
        if (!object) object = SceneObject::Create(joint.name, parent);
        object->SetLocalPosition(joint.position);
        object->SetLocalRotation(joint.rotation);
        _joints.emplace_back(object);
    }
    _model = {std::move(model)};
    // `model` has been moved from, so the clips are read through GetModel().
    if (!GetModel()->clips.All().empty()) Object()->GetOrAddComponent<Animator>();
}

Bounds MeshRenderer::GetBounds() const {
    Bounds bounds;
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        if (IsShown(_joints[i])) bounds.Include(GetModel()->joints[i].mesh.GetBounds(), _joints[i]->LocalToWorld());
    }
    // With nothing shown, the bounds shrink to a point at the object instead of staying empty.
    if (bounds.IsEmpty()) bounds.Include(Object()->Position());
    return bounds;
}

bool MeshRenderer::IsVisible() const {
    const Camera* camera = Camera::Main();
    if (!camera || !IsActiveAndEnabled()) return false;
    const Bounds bounds = GetBounds();
    // Tests a sphere around the bounds, so it can be true when the meshes themselves are just
    // outside the view.
    return Frustum(camera->GetView().WorldToClip()).Touches(bounds.Center(), bounds.Radius());
}

void MeshRenderer::AddTo(DrawList& list, const Mat4& worldToList) const {
    const MeshLook look{.tint = ToVec4(_tint), .flash = ToVec4(_flash), .castsShadow = _castsShadow};
    for (std::size_t i = 0; i < _joints.size(); ++i) {
        const Mesh& mesh = GetModel()->joints[i].mesh;
        if (!mesh.IsEmpty() && IsShown(_joints[i])) list.AddMesh(mesh, worldToList * _joints[i]->LocalToWorld(), look);
    }
}

void MeshRenderer::Describe(Fields& fields) {
    fields("model", _model)("joints", _joints)("tint", _tint)("flash", _flash)("castsShadow", _castsShadow);
}

// Looks no higher than this object, so that a model which is not awake can be measured and previewed.
bool MeshRenderer::IsShown(const SceneObject* joint) const {
    if (!joint) return false;
    for (; joint && joint != Object(); joint = joint->Parent()) {
        if (!joint->IsActiveSelf()) return false;
    }
    return true;
}
