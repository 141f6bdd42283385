/*
 * Ties each step class to the name that a template writes as its `type`. This has to run before a
 * template with a player in it is loaded, since loading looks the name up and fails on one that it
 * does not find.
 */
#include "engine/feedback/FeedbackComponents.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/feedback/MotionFeedbacks.h"
#include "engine/feedback/SceneFeedbacks.h"
#include "engine/resources/Templates.h"

void RegisterFeedbackComponents() {
    Templates::Register<FeedbackPlayer>();

    FeedbackPlayer::RegisterStep<ActivateFeedback>("Activate");
    FeedbackPlayer::RegisterStep<AnimatorFeedback>("Animator");
    FeedbackPlayer::RegisterStep<CameraShakeFeedback>("CameraShake");
    FeedbackPlayer::RegisterStep<FlashFeedback>("Flash");
    FeedbackPlayer::RegisterStep<ParticlesFeedback>("Particles");
    FeedbackPlayer::RegisterStep<PositionFeedback>("Position");
    FeedbackPlayer::RegisterStep<RotationFeedback>("Rotation");
    FeedbackPlayer::RegisterStep<ScaleFeedback>("Scale");
    FeedbackPlayer::RegisterStep<ShakeFeedback>("Shake");
    FeedbackPlayer::RegisterStep<SpawnFeedback>("Spawn");
}
