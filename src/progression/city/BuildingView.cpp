/*
 * Switches a building between its idle and working feedback, stopping the one played before; the
 * unlock feedback plays apart from that state.
 */
#include "progression/city/BuildingView.h"

#include "engine/feedback/FeedbackPlayer.h"

void BuildingView::Describe(Fields& fields) {
    fields("unlockFeedback", _unlockFeedback)("idleFeedback", _idleFeedback)("workingFeedback", _workingFeedback);
}

void BuildingView::SetState(EnumBuildingState state) {
    // Asking for the current state again must not restart its feedback.
    if (state == EnumBuildingState::NONE || state == _state) return;
    if (_lastFeedback) _lastFeedback->Stop();
    _state = state;
    _lastFeedback = state == EnumBuildingState::IDLE ? _idleFeedback : _workingFeedback;
    _lastFeedback->Play();
}

void BuildingView::PlayUnlockFeedback() {
    _unlockFeedback->Play();
}
