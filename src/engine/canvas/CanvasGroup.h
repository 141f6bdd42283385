// Fades or greys all that is in and under its object, and can let the pointer pass through it.
#pragma once

#include "engine/scene/Component.h"

class CanvasGroup : public Component {
public:
    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }
    bool IsGrey() const { return _isGrey; }

private:
    void Describe(Fields& fields) override;

    float _alpha = 1;
    bool _takesPointer = true;
    bool _isGrey = false;
};

// Hides, from the eye and from the pointer, whatever its object's children put outside its rectangle.
class Mask : public Component {};
