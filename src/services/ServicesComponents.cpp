#include "services/ServicesComponents.h"

#include "engine/feedback/FeedbackPlayer.h"
#include "engine/resources/Templates.h"
#include "services/publisher/ServiceAnalyticsProvider.h"
#include "services/sound/SoundFeedback.h"
#include "services/sound/SoundsManager.h"

void RegisterServicesComponents() {
    Templates::Register<ServiceAnalyticsProvider>();
    Templates::Register<SoundsManager>();
    FeedbackPlayer::RegisterStep<SoundFeedback>("Sound");
}
