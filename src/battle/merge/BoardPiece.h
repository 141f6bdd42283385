// What the merge board and the hangar share: a unit's model that a finger can pick up, and the look of its tier.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

class FeedbackPlayer;
class MeshRenderer;
class ParticleSystem;

class BoardPieceView : public Component {
public:
    virtual void PlayTierUpFeedbacks();
    void SetDraggingState(bool isDragging);
    void SetSelectedState(bool isSelected);
    // Dims it.
    void SetHiddenState(bool isHidden);

protected:
    void Describe(Fields& fields) override;
    void Awake() override;

private:
    Ref<FeedbackPlayer> _lvlUpFeedback;
    Ref<ParticleSystem> _selectedParticle;
    Color _hiddenColor;
    Ref<MeshRenderer> _renderer;
    Vec3 _defaultLocalScale{1};
    TweenHandle _hiddenTweener;
};

class BoardPiece : public Component, public PointerHandler {
public:
    Event<> OnDraggingStart;
    // With the point of the board that is under the pointer.
    Event<Vec3> OnDraggingEnd;
    bool CanDragging = false;

    virtual uint32_t Tier() const = 0;
    // Along the ground.
    float DistanceTo(Vec3 point) const;
    void ActivateHighlight() { _view->SetSelectedState(true); }
    void DeactivateHighlight() { _view->SetSelectedState(false); }
    void Hide() { _view->SetHiddenState(true); }
    void Show() { _view->SetHiddenState(false); }
    void SetDefaultState();

protected:
    // The height that it is at, on its slot or in the hand.
    virtual float TargetY() const = 0;
    // `tierModels` is a resource path, less the tier's number.
    void CreateView(std::string_view tierModels);

    Ref<BoardPieceView> _view;
    bool _isPressed = false;

private:
    bool IsInteractable() const override { return CanDragging; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;

    Vec3 _offset{0};
};

// Of the places that pass `accept` and are closer to the piece than `reach`, the nearest; the first of equals.
template <class Iterator, class Accept, class Position>
Iterator NearestTo(const BoardPiece& piece, float reach, Iterator begin, Iterator end, Accept accept,
                   Position position) {
    Iterator nearest = end;
    for (Iterator place = begin; place != end; ++place) {
        if (!accept(*place)) continue;
        if (const float distance = piece.DistanceTo(position(*place)); distance < reach) {
            reach = distance;
            nearest = place;
        }
    }
    return nearest;
}
