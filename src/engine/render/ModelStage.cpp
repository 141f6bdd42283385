#include "engine/render/ModelStage.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/paint/Painter.h"
#include "engine/render/Atmosphere.h"
#include "engine/render/Live.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/draw/WorldPainter.h"

namespace {
constexpr float FIELD_OF_VIEW = 26;
constexpr float FIRST_TURN = 30;
constexpr float LARGEST_PICTURE = 2048;
}  // namespace

bool ModelStage::AnyHolds(const SceneObject& object) {
    return std::ranges::any_of(Live<ModelStage>::All(),
                               [&](const ModelStage* stage) { return object.IsInside(stage->Object()); });
}

void ModelStage::Render(DrawList& list) {
    // A window that springs open starts with no size at all.
    if (std::abs(glm::determinant(Object()->LocalToWorld())) < 1e-6f) return;
    const Mat4 worldToStage = glm::inverse(Object()->LocalToWorld());
    const std::vector<MeshRenderer*> renderers = GetComponentsInChildren<MeshRenderer>();
    Bounds bounds;
    for (const MeshRenderer* renderer : renderers) bounds.Include(renderer->GetBounds(), worldToStage);
    if (bounds.Radius() <= 0) return _picture.reset();

    const Vec2 pixels = glm::clamp(GetRectTransform()->Size() * Canvas::PixelsPerUnit(), 1.0f, LARGEST_PICTURE);
    const glm::ivec2 size = glm::round(pixels);
    if (!_picture || _picture->Size() != size) _picture.emplace(size, RenderTarget::Kind::Smooth);

    // The models are centred and scaled to a radius of one. Turning about the vertical, they stay within a cylinder,
    // which is fitted to the picture: a tall model on a wide stage fills its height.
    const auto turn = static_cast<float>(std::fmod((Time::UnscaledNow() - _shownAt) * _spin, 360));
    const Mat4 turned = glm::scale(glm::mat4_cast(Euler({0, FIRST_TURN + turn, 0})), Vec3(1 / bounds.Radius()));
    const Mat4 worldToView = glm::translate(turned, -bounds.Center()) * worldToStage;
    View view{.rotation = Euler({_pitch, 180, 0}), .fieldOfView = FIELD_OF_VIEW, .aspect = pixels.x / pixels.y};
    const Vec3 extent = bounds.Size() / bounds.Radius();
    const float around = glm::length(Vec2(extent.x, extent.z)) / 2;
    const float pitch = glm::radians(_pitch);
    const Vec2 seen(around, extent.y / 2 * std::cos(pitch) + around * std::sin(pitch));
    const Vec2 room = view.HalfExtent() * _zoom;
    // The near side of the cylinder comes up to a radius closer, and so looks larger.
    view.position = -view.Forward() * (std::max(seen.x / room.x, seen.y / room.y) + around);

    const Atmosphere daylight;
    list.Begin(view, daylight.toSun);
    for (const MeshRenderer* renderer : renderers) {
        if (renderer->IsEnabled()) renderer->AddTo(list, worldToView);
    }
    RunScoped<WorldPainter>().Draw(list, daylight, Vec4(0), *_picture);
}

void ModelStage::Paint(Painter& painter, const Rect& rect) {
    if (_picture) painter.DrawTexture(_picture->GetTexture(), rect, GetColor());
}

void ModelStage::Describe(Fields& fields) {
    Graphic::Describe(fields);
    fields("pitch", _pitch)("spin", _spin)("zoom", _zoom);
}

void ModelStage::OnEnable() {
    Live<ModelStage>::Add(this);
    _shownAt = Time::UnscaledNow();
}

void ModelStage::OnDisable() {
    Live<ModelStage>::Remove(this);
    _picture.reset();
}
