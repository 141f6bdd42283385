/*
 * Lets a pointer lift a piece, carry it and let it go, and shows the piece's state on its view. A
 * press stores the distance from the pointer's board point, a drag places the piece by it, and a
 * release passes the board point to the listeners of OnDraggingEnd, who decide what the drop
 * means. Drag and release do nothing unless a press was accepted, which _isPressed records.
 * CreateView must come before all this, since the calls go to _view.
 */
#include "battle/merge/BoardPiece.h"

#include <fmt/core.h>

#include "battle/camera/CameraManager.h"
#include "engine/feedback/FeedbackPlayer.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/scene/VectorExtensions.h"

namespace {
// A pointer that is off the merging area gives the world's origin.
Vec3 BoardPoint(const PointerEvent& event) {
    const auto hit =
        Physics::Raycast(CameraManager::Main()->ScreenPointToRay(event.position), Layers::Mask("MergingArea"));
    return hit ? hit->point : Vec3(0);
}
}  // namespace

void BoardPieceView::Describe(Fields& fields) {
    fields("levelUp", _lvlUpFeedback)("selected", _selectedParticle)("hiddenColor", _hiddenColor);
}

void BoardPieceView::Awake() {
    _renderer = GetComponentInChildren<MeshRenderer>();
    _defaultLocalScale = Object()->Children().front()->LocalScale();
}

void BoardPieceView::PlayTierUpFeedbacks() {
    _lvlUpFeedback->Play();
}

void BoardPieceView::SetDraggingState(bool isDragging) {
    // 1.5 is the scale itself, not a factor on the default one.
    Object()->Children().front()->SetLocalScale(isDragging ? Vec3(1.5f) : _defaultLocalScale);
}

void BoardPieceView::SetSelectedState(bool isSelected) {
    if (isSelected) return _selectedParticle->Play();
    _selectedParticle->Stop();
    _selectedParticle->Clear();
}

void BoardPieceView::SetHiddenState(bool isHidden) {
    // The old fade has to end first, or two tweens would write the tint at once. The new one
    // starts from the tint found now.
    _hiddenTweener.Kill(true);
    const Color from = _renderer->Tint(), to = isHidden ? _hiddenColor : Color{1, 1, 1, 1};
    _hiddenTweener = Tweens::Value(this, 0, 1, 0.2f, [=, this](float t) { _renderer->SetTint(Lerp(from, to, t)); });
}

float BoardPiece::DistanceTo(Vec3 point) const {
    return VectorExtensions::MagnitudeXZ(point - Object()->Position());
}

void BoardPiece::SetDefaultState() {
    DeactivateHighlight();
    Show();
}

// The tier must be set before: at tier 3, a path ending in "Tier" loads "Tier3".
void BoardPiece::CreateView(std::string_view tierModels) {
    if (_view) _view->Object()->Destroy();
    _view = Assets::Create<BoardPieceView>(fmt::format("{}{}", tierModels, Tier()), Object()->Children().front());
}

void BoardPiece::OnPointerDown(const PointerEvent& event) {
    if (!CanDragging) return;
    _view->SetDraggingState(true);
    // Keeps the piece from jumping to centre itself under the pointer: gripped 0.3 right of its
    // centre, it stays 0.3 to the left of the pointer.
    _offset = Object()->Position() - BoardPoint(event);
    TransformExtensions::SetPositionY(Object(), TargetY());
    _isPressed = true;
    OnDraggingStart();
}

void BoardPiece::OnDrag(const PointerEvent& event) {
    if (_isPressed) Object()->SetPosition(Extensions::ToXZ(BoardPoint(event)) + UP_AXIS * TargetY() + _offset);
}

void BoardPiece::OnPointerUp(const PointerEvent& event) {
    // Cleared before the event, so that listeners find the piece no longer pressed.
    if (!std::exchange(_isPressed, false)) return;
    _view->SetDraggingState(false);
    OnDraggingEnd(BoardPoint(event));
}
