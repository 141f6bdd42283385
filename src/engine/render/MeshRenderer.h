// Draws a model: the mesh of each joint wherever that joint's object is, unless it is switched off or destroyed.
// Templates make one with the key `model`.
#pragma once

#include <memory>

#include "engine/math/Bounds.h"
#include "engine/render/Visual.h"

struct Model;

class MeshRenderer : public Visual {
public:
    const Model* GetModel() const { return _model.shared.get(); }
    // Makes a child object of each joint, and adds an Animator if the model has clips.
    void SetModel(std::shared_ptr<const Model> model);

    // Multiplies the model's colours; its alpha fades the model.
    Color Tint() const { return _tint; }
    void SetTint(Color tint) { _tint = tint; }
    // Lays an unlit colour over the model: a little for a hit, an amount of 1 for a silhouette.
    void SetFlash(Color color, float amount) { _flash = color.WithAlpha(Clamp01(amount)); }
    Color Flash() const { return _flash; }
    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    // In the world, as the joints stand now.
    Bounds GetBounds() const;
    // Switched on and within the main camera's view.
    bool IsVisible() const;

    void AddTo(DrawList& list) const override { AddTo(list, Mat4(1)); }
    void AddTo(DrawList& list, const Mat4& worldToList) const;
    void Describe(Fields& fields) override;

private:
    struct SharedModel {
        std::shared_ptr<const Model> shared;
        static SharedModel FromData(const Data& data) { data.Fail("give the object the key \"model\" instead"); }
    };

    bool IsShown(const SceneObject* joint) const;

    SharedModel _model;
    std::vector<Ref<SceneObject>> _joints;
    Color _tint;
    Color _flash{1, 1, 1, 0};
    bool _castsShadow = true;
};
