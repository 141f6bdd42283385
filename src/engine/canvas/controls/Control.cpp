/*
 * Lists the shared fields and requests the RectTransform on waking; overrides of either method
 * call these first.
 */
#include "engine/canvas/controls/Control.h"

#include "engine/canvas/RectTransform.h"

void Control::Describe(Fields& fields) {
    fields("interactable", _interactable)("greysOut", _greysOut);
}

void Control::Awake() {
    RectTransform::Of(this);
}
