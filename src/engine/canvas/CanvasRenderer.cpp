/*
 * Takes the items that CanvasItem::Collect returns for drawing and paints the enabled graphics on
 * their objects in that order, all between one Begin and one End of the painter.
 */
#include "engine/canvas/CanvasRenderer.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasItem.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/Placement.h"
#include "engine/canvas/Shine.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/platform/Application.h"
#include "engine/platform/RunScoped.h"

namespace {

void Paint(const std::vector<CanvasItem>& items) {
    if (items.empty()) return;
    Painter& painter = RunScoped<Painter>();

    const float scale = Canvas::PixelsPerUnit();
    // The last column is where the canvas origin lands on the screen; the other two scale canvas
    // units to pixels.
    const glm::mat3 toPixels{{scale, 0, 0}, {0, scale, 0}, {Canvas::ToScreen({0, 0}), 1}};
    painter.Begin(Screen::Size(), scale);
    for (const CanvasItem& item : items) {
        for (Component* component : item.object->Components()) {
            auto* graphic = dynamic_cast<Graphic*>(component);
            if (!graphic || !graphic->IsEnabled()) continue;
            const Painter::Scope scope(painter);
            painter.state.toPixels = toPixels;
            // The clip is in canvas units, so it is cut before the item's own transform enters the
            // state.
            if (item.isMasked) painter.CutTo(item.clip);
            painter.state = {toPixels * item.toCanvas, std::min(item.alpha, 1.f), item.isGrey};
            graphic->Paint(painter, item.rect);
            if (const auto* shine = item.object->GetComponent<Shine>()) shine->Paint(painter, *graphic, item.rect);
        }
    }
    painter.End();
}

}  // namespace

void CanvasRenderer::Draw() {
    Paint(CanvasItem::Collect(CanvasItem::Purpose::Drawing));
}
