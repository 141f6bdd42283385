// What a component derives from when its content has a size of its own that its rectangle can be fitted to.
#pragma once

#include "engine/resources/EnumNames.h"

class ContentSize {
public:
    enum class Fit { None, Width, Height, Both };

    bool Fits(int axis) const { return _fit == Fit::Both || _fit == (axis == 0 ? Fit::Width : Fit::Height); }
    // Widths are settled first, so a height may depend on the rectangle's width.
    virtual float Measure(int axis) = 0;
    // Places the content, once the rectangle has its size along that axis.
    virtual void Arrange(int /*axis*/) {}

protected:
    ~ContentSize() = default;

    Fit _fit = Fit::None;
};

ENUM_NAMES(ContentSize::Fit, "none", "width", "height", "both");
