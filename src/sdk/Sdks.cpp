/*
 * Binds each service interface to the class that answers for it, through RunScoped. Callers get a
 * reference to the interface and neither create nor delete the object. Replacing a service means
 * changing its return line here, and the new class must derive from the same interface.
 */
#include "sdk/Sdks.h"

#include "engine/platform/RunScoped.h"
#include "sdk/ads/AudioAds.h"
#include "sdk/ads/CrossPromo.h"
#include "sdk/ads/LocalMediation.h"
#include "sdk/ads/LocalPreBid.h"
#include "sdk/analytics/LocalAnalytics.h"
#include "sdk/haptics/LocalHaptics.h"
#include "sdk/network/Ping.h"
#include "sdk/remote/LocalRemoteService.h"
#include "sdk/social/LocalSocial.h"

namespace Sdks {

IAdMediation& Mediation() {
    return RunScoped<LocalMediation>();
}

IPreBid& PreBid() {
    return RunScoped<LocalPreBid>();
}

IAudioAds& AudioAds() {
    return RunScoped<LocalAudioAds>();
}

ICrossPromo& CrossPromo() {
    return RunScoped<LocalCrossPromo>();
}

// Unlike its neighbours, this one names the interface as well as the class to RunScoped.
IPinger& Pinger() {
    return RunScoped<IPinger, SilentPinger>();
}

IRemoteService& RemoteService() {
    return RunScoped<LocalRemoteService>();
}

IServiceAnalytics& ServiceAnalytics() {
    return RunScoped<LocalServiceAnalytics>();
}

IEventAnalytics& EventAnalytics() {
    return RunScoped<LocalEventAnalytics>();
}

ISecondAnalytics& SecondAnalytics() {
    return RunScoped<LocalSecondAnalytics>();
}

IAttribution& Attribution() {
    return RunScoped<LocalAttribution>();
}

ISocial& Social() {
    return RunScoped<LocalSocial>();
}

ISocialAds& SocialAds() {
    return RunScoped<LocalSocialAds>();
}

IHaptics& Haptics() {
    return RunScoped<LocalHaptics>();
}

}  // namespace Sdks
