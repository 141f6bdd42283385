/*
 * Draws a frame in two layers: the 3D world goes into an offscreen target, which is copied to the
 * bound viewport, and the canvas goes on top. The draw list and that target outlive the frame, so
 * drawing at an unchanged size reuses them.
 */
#include "engine/render/Renderer.h"

#include "engine/canvas/CanvasRenderer.h"
#include "engine/platform/Application.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Camera.h"
#include "engine/render/Gradient.h"
#include "engine/render/Live.h"
#include "engine/render/ModelStage.h"
#include "engine/render/Visual.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/WorldPainter.h"

namespace {

// Kept from frame to frame.
struct WorldSurface {
    DrawList list;
    std::optional<RenderTarget> target;
};

void DrawWorld(const Viewport& viewport) {
    auto& [list, target] = RunScoped<WorldSurface>();
    if (!target || target->Size() != viewport.size) target.emplace(viewport.size, RenderTarget::Kind::Smooth);

    const Atmosphere& atmosphere = Atmosphere::Current();
    const Camera* camera = Camera::Main();
    list.Begin(camera ? camera->GetView() : View(), atmosphere.toSun);
    if (camera) {
        for (const Visual* visual : Live<Visual>::All()) {
            // Objects held by a stage are left out of the world here.
            if (!ModelStage::AnyHolds(*visual->Object())) visual->AddTo(list);
        }
    }
    RunScoped<WorldPainter>().Draw(list, atmosphere, ToVec4(atmosphere.fogColor.WithAlpha(1)), *target);
    // The stages reuse the world's list, so they must come after the painter has drawn from it.
    for (ModelStage* stage : Live<ModelStage>::All()) stage->Render(list);
    target->CopyTo(viewport);
}

}  // namespace

RenderStats Renderer::DrawFrame() {
    RenderStats::Current() = {};
    const Viewport viewport = Viewport::Current();
    if (viewport.size.x <= 0 || viewport.size.y <= 0) return {};
    DrawWorld(viewport);
    CanvasRenderer::Draw();
    return RenderStats::Current();
}

RenderStats Renderer::Capture(const std::filesystem::path& png) {
    const Viewport before = Viewport::Current();
    const RenderTarget target({Screen::Width(), Screen::Height()}, RenderTarget::Kind::Flat);
    target.GetViewport().Bind();
    const RenderStats stats = DrawFrame();
    // The caller's viewport is back in place before the file is written, so a failure to save
    // cannot leave the offscreen target bound.
    before.Bind();
    target.SavePng(png);
    return stats;
}
