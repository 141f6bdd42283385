// Shows the models below its object inside its rectangle on a canvas, fitted to it and slowly turning, instead of in
// the world.
#pragma once

#include "engine/canvas/Graphic.h"
#include "engine/render/gl/RenderTarget.h"

class DrawList;

class ModelStage : public Graphic {
public:
    // Whether a stage that is switched on has `object` below it.
    static bool AnyHolds(const SceneObject& object);

    // Draws the picture that Paint then puts on the canvas. Leaves another framebuffer bound.
    void Render(DrawList& list);
    void Paint(Painter& painter, const Rect& rect) override;

private:
    void Describe(Fields& fields) override;
    void OnEnable() override;
    void OnDisable() override;

    float _pitch = 20;
    // Degrees a second.
    float _spin = 30;
    float _zoom = 1;

    double _shownAt = 0;
    std::optional<RenderTarget> _picture;
};
