// Owns the location being played and swaps it for the next one when its last boss has fallen.
#pragma once

#include <functional>

#include "engine/scene/Component.h"

enum class EnumEnvironment : int32_t;
class FeedbackPlayer;
class LevelEnvironment;

class EnvironmentChanger : public Component {
public:
    // The saved location has moved on; the old one is still on show.
    Event<> OnBeforeChange;
    // The new location and its first boss are there.
    Event<> OnChange;

    Ref<LevelEnvironment> Current() const { return _current; }

    // Builds the saved location in place of the current one.
    Routine Create();
    void UpdateLocation();
    void SetLocation(EnumEnvironment type);

private:
    void Describe(Fields& fields) override;
    void TryClear();
    Routine Change();
    Routine Swap();

    Ref<FeedbackPlayer> _changeFeedbacks;
    Ref<LevelEnvironment> _current;
    RoutineHandle _changeLocation;
};
