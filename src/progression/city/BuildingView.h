// The look of a city building: how it rises, idles and works.
#pragma once

#include "engine/scene/Component.h"

class FeedbackPlayer;

enum class EnumBuildingState { NONE, IDLE, WORKING };

class BuildingView : public Component {
public:
    EnumBuildingState State() const { return _state; }
    void SetState(EnumBuildingState state);
    void PlayUnlockFeedback();

private:
    void Describe(Fields& fields) override;

    Ref<FeedbackPlayer> _unlockFeedback;
    Ref<FeedbackPlayer> _idleFeedback;
    Ref<FeedbackPlayer> _workingFeedback;
    EnumBuildingState _state = EnumBuildingState::NONE;
    Ref<FeedbackPlayer> _lastFeedback;
};
