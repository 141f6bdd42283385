// A window onto content larger than itself, which is dragged, flung or turned with the wheel. It masks its children.
#pragma once

#include "engine/canvas/input/PointerHandler.h"
#include "engine/scene/Component.h"

class RectTransform;

class ScrollView : public Component, public PointerHandler {
public:
    RectTransform* Content() const;
    // 0 when it scrolls sideways, 1 when up and down.
    int Axis() const { return _horizontal ? 0 : 1; }

    // Canvas units from the top, or from the left.
    float Offset() const;
    float MaxOffset() const;
    // Clamped; stops a fling.
    void SetOffset(float offset);

    // A paged view comes to rest on a whole page, a page being as long as the view itself.
    int PageCount() const;
    // The page that it rests on, or is gliding to.
    int Page() const { return _page; }
    // Clamped. Glides there, or jumps with `instantly`.
    void GoToPage(int page, bool instantly = false);

    bool IsInteractable() const override { return MaxOffset() > 0; }

private:
    void Describe(Fields& fields) override;
    void Awake() override;
    void LateUpdate() override;
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent&) override;
    void Shift(float distance);
    float Overshoot() const;
    float PageLength() const;
    void GlideToPage(float step);

    Ref<RectTransform> _content;
    bool _horizontal = false;
    bool _paged = false;
    int _page = 0;
    bool _isHeld = false;
    float _dragged = 0;
    float _velocity = 0;
};
