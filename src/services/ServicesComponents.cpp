/*
 * Registers component types by hand in two places: most go to Templates by type alone, and the
 * sound step goes to FeedbackPlayer under a name.
 */
#include "services/ServicesComponents.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/resources/Templates.h"
#include "services/publisher/OpenEventScript.h"
#include "services/publisher/OpenHyperlinks.h"
#include "services/publisher/PelmoraInternalBehaviour.h"
#include "services/publisher/ServiceAnalyticsProvider.h"
#include "services/publisher/ads/AdsManager.h"
#include "services/publisher/ads/CrossPromoController.h"
#include "services/publisher/ads/DisconnectionAdRequester.h"
#include "services/publisher/ads/InternetChecker.h"
#include "services/publisher/milestones/ImpressionAchivements.h"
#include "services/publisher/milestones/PlaytimeAchivements.h"
#include "services/sound/SoundFeedback.h"
#include "services/sound/SoundsManager.h"

// Call this before templates that use these types are built. A new component in this folder needs
// its own line here, as nothing registers itself.
void RegisterServicesComponents() {
    Templates::Register<ServiceAnalyticsProvider>();
    Templates::Register<OpenEventScript>();
    Templates::Register<OpenHyperlinks>();
    Templates::Register<PelmoraInternalBehaviour>();
    Templates::Register<AdsManager>();
    Templates::Register<CrossPromoController>();
    Templates::Register<DisconnectionAdRequester>();
    Templates::Register<InternetChecker>();
    Templates::Register<ImpressionAchivements>();
    Templates::Register<PlaytimeAchivements>();
    Templates::Register<SoundsManager>();
    // The string is the key of this step, so renaming the class is harmless but changing the
    // string is not.
    FeedbackPlayer::RegisterStep<SoundFeedback>("Sound");
}
