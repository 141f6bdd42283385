// A cover over something locked, which wears away as the player nears the target, with a caption.
#pragma once

#include <string>

#include "engine/scene/Component.h"

class Image;
class Label;

class ProgressSectionCaptioned : public Component {
public:
    void Show() { Object()->Children().front()->SetActive(true); }
    void Hide() { Object()->Children().front()->SetActive(false); }

    // The caption is the amount still missing.
    void SetProgress(uint64_t currentValue, uint32_t targetValue);
    void SetProgress(uint64_t currentValue, uint32_t targetValue, std::string text);

private:
    void Describe(Fields& fields) override;

    Ref<Label> _text;
    Ref<Image> _renderer;
};
