/*
 * Builds the saved location and replaces it once its last boss is gone. Completing or choosing a
 * location changes the save first; Change then announces it, waits and starts Swap, which plays
 * the effect and calls Create. Create takes its configuration from the save, so the save has to be
 * updated before it runs.
 */
#include "battle/level/EnvironmentChanger.h"

#include "battle/level/LevelEnvironment.h"
#include "core/save/Save.h"
#include "core/state/EnvironmentsData.h"
#include "engine/feedback/FeedbackPlayer.h"

void EnvironmentChanger::Describe(Fields& fields) {
    fields("changeFeedbacks", _changeFeedbacks);
}

Routine EnvironmentChanger::Create() {
    TryClear();
    _current = Object()->AddComponent<LevelEnvironment>();
    co_await _current->Init(Save::Environments().GetCurrentConf());
    _current->OnComplete.Connect(this, &EnvironmentChanger::UpdateLocation);
}

void EnvironmentChanger::TryClear() {
    if (!_current) return;
    _current->OnComplete.Disconnect(this);
    _current->Destroy();
}

void EnvironmentChanger::UpdateLocation() {
    EnvironmentsData& saved = Save::Environments();
    const size_t next = saved.LocationID(_current->Type()) + 1;
    // With three locations, index 1 leads to 2, but index 2 gives 3, past the end, and the
    // sequence is renewed instead.
    if (next < saved.Sequence().size()) {
        saved.SetCurrentLocation(saved.Sequence()[next]);
    } else {
        saved.UpdateSequence();
    }
    StartRoutine(Change());
}

void EnvironmentChanger::SetLocation(EnumEnvironment type) {
    Save::Environments().SetCurrentLocation(type);
    StartRoutine(Change());
}

Routine EnvironmentChanger::Change() {
    OnBeforeChange();
    co_await RealSeconds(1);
    co_await NextFrame();
    // Lets an earlier swap finish before this one starts.
    co_await _changeLocation;
    _changeLocation = StartRoutine(Swap());
}

Routine EnvironmentChanger::Swap() {
    _changeFeedbacks->Play();
    co_await Seconds(0.3);
    co_await Create();
    OnChange();
}
