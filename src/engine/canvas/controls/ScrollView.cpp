#include "engine/canvas/controls/ScrollView.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace {

// Rates of decay, a second.
constexpr float FRICTION = 3;
constexpr float SPRING = 14;
// How much of a drag past the end moves the content.
constexpr float GIVE = 0.35f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content)("horizontal", _horizontal);
}

void ScrollView::Awake() {
    RectTransform::Of(this);
    Object()->GetOrAddComponent<Mask>();
}

void ScrollView::OnDisable() {
    _isHeld = false;
    _velocity = 0;
}

RectTransform* ScrollView::Content() const {
    return _content;
}

float ScrollView::Offset() const {
    const Rect view = RectTransform::Of(this)->LocalRect();
    const Rect content = _content->LocalRect();
    const Vec3 position = _content->Object()->LocalPosition();
    return _horizontal ? view.min.x - (position.x + content.min.x) : position.y + content.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    return std::max((_content->Size() - RectTransform::Of(this)->Size())[Axis()], 0.f);
}

void ScrollView::SetOffset(float offset) {
    _velocity = 0;
    Shift(std::clamp(offset, 0.f, MaxOffset()) - Offset());
}

void ScrollView::Shift(float distance) {
    SceneObject& content = *_content->Object();
    content.SetLocalPosition(content.LocalPosition() + (_horizontal ? Vec3(-distance, 0, 0) : Vec3(0, distance, 0)));
}

float ScrollView::Overshoot() const {
    const float offset = Offset();
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _isHeld = true;
    _velocity = _dragged = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const float distance = (_horizontal ? -event.delta.x : event.delta.y) / Canvas::PixelsPerUnit();
    Shift(distance * (Overshoot() * distance > 0 ? GIVE : 1));
    _dragged += distance;
}

void ScrollView::LateUpdate() {
    const float step = Time::UnscaledDelta();
    if (step <= 0) return;
    if (_isHeld) {
        _velocity = glm::mix(_velocity, std::exchange(_dragged, 0) / step, std::min(step * 20, 1.f));
        return;
    }
    const float overshoot = Overshoot();
    if (std::abs(_velocity) < 5 && std::abs(overshoot) < 0.5f) {
        if (overshoot != 0) SetOffset(Offset());
        return;
    }
    _velocity *= std::exp(-(overshoot == 0 ? FRICTION : 2 * SPRING) * step);
    Shift(_velocity * step - overshoot * (1 - std::exp(-SPRING * step)));
}
