// A filled bar with a caption.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

// The image and the label are set independently: neither call derives its value from the other, so
// a caller whose progress changes has to make both.
class ProgressBar : public Component {
public:
    void SetFillProgress(float progress) { _fillImage->SetFillAmount(progress); }
    void SetProgressText(std::string text) { _progressText->SetText(std::move(text)); }

private:
    void Describe(Fields& fields) override { fields("fillImage", _fillImage)("progressText", _progressText); }

    Ref<Image> _fillImage;
    Ref<Label> _progressText;
};
