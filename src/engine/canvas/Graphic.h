// Something that is drawn in its object's rectangle.
#pragma once

#include <optional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

class Painter;
class RectTransform;

class Graphic : public Component {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    // Whether it keeps the pointer from what lies behind it. Unless told otherwise only boxes do.
    bool TakesPointer() const { return _takesPointer.value_or(IsSolid()); }
    void SetTakesPointer(bool takes) { _takesPointer = takes; }

    RectTransform* GetRectTransform() const;

    virtual void Paint(Painter& painter, const Rect& rect) = 0;

protected:
    void Describe(Fields& fields) override;
    void Awake() override;
    Color OutlineColor() const;
    virtual bool IsSolid() const { return false; }

private:
    Color _color{1, 1, 1, 1};
    std::optional<Color> _outlineColor;
    std::optional<bool> _takesPointer;
};
