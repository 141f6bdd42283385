/*
 * The offset is not stored but read from where the content lies, and every move goes through
 * Shift. During a press OnDrag moves the content and adds up the distance, from which LateUpdate
 * estimates a speed. After the release LateUpdate lets that speed run down and pulls the content
 * back inside its ends, or, in a paged view, glides to the page that OnPointerUp chose.
 */
#include "engine/canvas/controls/ScrollView.h"

#include <cmath>

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/RectTransform.h"

namespace {

// Rates of decay, a second.
constexpr float FRICTION = 3;
constexpr float SPRING = 14;
// How much of a drag past the end moves the content.
constexpr float GIVE = 0.35f;
// How far ahead a fling carries a paged view, in seconds of its speed.
constexpr float FLING_AHEAD = 0.2f;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields("content", _content)("horizontal", _horizontal)("paged", _paged);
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
    // Grows as the content moves left, or up, since y points upwards here.
    return _horizontal ? view.min.x - (position.x + content.min.x) : position.y + content.max.y - view.max.y;
}

float ScrollView::MaxOffset() const {
    // 0 when the content fits the view, which also makes the view not interactable.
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
    // Negative before the start, positive past the end, 0 in between.
    return offset - std::clamp(offset, 0.f, MaxOffset());
}

float ScrollView::PageLength() const {
    return RectTransform::Of(this)->Size()[Axis()];
}

int ScrollView::PageCount() const {
    const float length = PageLength();
    // The 0.01 forgives small excesses: a view of 300 with a MaxOffset of 602 has 3 pages, not a
    // fourth for the last 2 units. A MaxOffset of 700 does give 4.
    return length <= 0 ? 1 : 1 + static_cast<int>(std::ceil(MaxOffset() / length - 0.01f));
}

void ScrollView::GoToPage(int page, bool instantly) {
    _page = std::clamp(page, 0, PageCount() - 1);
    _velocity = 0;
    if (instantly) SetOffset(static_cast<float>(_page) * PageLength());
}

void ScrollView::GlideToPage(float step) {
    // Checked again on every step, because the content or the view may have changed size since the
    // page was chosen.
    _page = std::clamp(_page, 0, PageCount() - 1);
    // The last page may be shorter than the view, so its goal stops at MaxOffset.
    const float left = std::min(static_cast<float>(_page) * PageLength(), MaxOffset()) - Offset();
    if (left == 0) return;
    // The last half unit is taken in one step, as the easing alone would only creep towards the
    // goal.
    Shift(std::abs(left) < 0.5f ? left : left * (1 - std::exp(-SPRING * step)));
}

void ScrollView::OnPointerUp(const PointerEvent&) {
    _isHeld = false;
    if (!_paged || PageLength() <= 0) return;
    // With pages of 300, an offset of 390 and a speed of 400, the fling looks ahead to 470, and
    // 1.57 rounds to page 1 + 1 = 2. Without speed, 1.3 would round to page 1.
    GoToPage(static_cast<int>(std::round((Offset() + _velocity * FLING_AHEAD) / PageLength())));
}

void ScrollView::OnPointerDown(const PointerEvent&) {
    _isHeld = true;
    // Pressing on moving content stops it, and no speed is left over from an earlier drag.
    _velocity = _dragged = 0;
}

void ScrollView::OnDrag(const PointerEvent& event) {
    if (!IsInteractable()) return;
    const float distance = (_horizontal ? -event.delta.x : event.delta.y) / Canvas::PixelsPerUnit();
    // The product is positive only when the drag leads further out; dragging back inside moves at
    // the full rate.
    Shift(distance * (Overshoot() * distance > 0 ? GIVE : 1));
    _dragged += distance;
}

void ScrollView::LateUpdate() {
    const float step = Time::UnscaledDelta();
    if (step <= 0) return;
    if (_isHeld) {
        // A running average: at 60 frames a second each frame counts for a third, so a finger that
        // rests before letting go loses its speed. The cap of 1 keeps long frames from
        // overshooting the measured speed.
        _velocity = glm::mix(_velocity, std::exchange(_dragged, 0) / step, std::min(step * 20, 1.f));
        return;
    }
    if (_paged) return GlideToPage(step);
    const float overshoot = Overshoot();
    // Slow and close enough counts as rest; SetOffset then clamps away the remainder.
    if (std::abs(_velocity) < 5 && std::abs(overshoot) < 0.5f) {
        if (overshoot != 0) SetOffset(Offset());
        return;
    }
    // Past an end the speed dies at 28 a second instead of 3, while the second term of the shift
    // below draws the overshoot back to 0.
    _velocity *= std::exp(-(overshoot == 0 ? FRICTION : 2 * SPRING) * step);
    Shift(_velocity * step - overshoot * (1 - std::exp(-SPRING * step)));
}
