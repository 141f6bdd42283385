// A unit kind's experience level and its way to the next. It shows only while there is experience to show.
#pragma once

#include "engine/scene/Component.h"

enum class EnumClickerType : int32_t;
class Label;

class ExpProgressBar : public Component {
public:
    void Init(EnumClickerType type) { _clickerType = type; }

private:
    void Describe(Fields& fields) override;
    void OnEnable() override { Sync(); }
    void Update() override { Sync(); }
    void Sync();

    Ref<SceneObject> _view;
    // Scaled along x.
    Ref<SceneObject> _filledImage;
    Ref<Label> _lvlText;

    std::optional<EnumClickerType> _clickerType;
    int _previousLevel = -1;
};
