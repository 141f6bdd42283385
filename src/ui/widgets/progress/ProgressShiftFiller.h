// A bar whose filler slides in from the left, behind a mask, and so keeps its rounded end.
#pragma once

#include "engine/scene/Component.h"

class RectTransform;

class ProgressShiftFiller : public Component {
public:
    void SetProgress(float progress);

private:
    void Describe(Fields& fields) override;
    void Awake() override;

    Ref<RectTransform> _filler;
};
