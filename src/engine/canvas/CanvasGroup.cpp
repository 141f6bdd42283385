/*
 * Ties the group's alpha, pointer and grey settings to their field names.
 */
#include "engine/canvas/CanvasGroup.h"

void CanvasGroup::Describe(Fields& fields) {
    fields("alpha", _alpha)("takesPointer", _takesPointer)("grey", _isGrey);
}
