// The parts of a strip that shows the way from one league to the next. The game has no leagues, so nothing fills it.
#pragma once

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"

class LevelProgression : public Component {
public:
    static constexpr float FillOffset = 0.1f;

    void InitProgression(bool /*isWin*/) {}

private:
    void Describe(Fields& fields) override {
        fields("levelText", _levelText)("filler", _filler)("currentLeague", _currentLeague)("nextLeague", _nextLeague);
        fields("currentLevelDots", _currentLevelDots)("sequenceLength", _sequenceLength);
    }

    Ref<Label> _levelText;
    Ref<Image> _filler;
    Ref<Image> _currentLeague;
    Ref<Image> _nextLeague;
    std::vector<Ref<SceneObject>> _currentLevelDots;
    int _sequenceLength = 0;
};
