// The outside services. This build has a local stand-in for each; Sdks.cpp is where a real one would be put.
// All of them call back on the main thread, in a later frame, whatever the time scale.
#pragma once

class IAdMediation;
class IAttribution;
class IAudioAds;
class ICrossPromo;
class IEventAnalytics;
class IHaptics;
class IPinger;
class IPreBid;
class IRemoteService;
class ISecondAnalytics;
class IServiceAnalytics;
class ISocial;
class ISocialAds;

namespace Sdks {

IAdMediation& Mediation();
IPreBid& PreBid();
IAudioAds& AudioAds();
ICrossPromo& CrossPromo();
IPinger& Pinger();
IRemoteService& RemoteService();
IServiceAnalytics& ServiceAnalytics();
IEventAnalytics& EventAnalytics();
ISecondAnalytics& SecondAnalytics();
IAttribution& Attribution();
ISocial& Social();
ISocialAds& SocialAds();
IHaptics& Haptics();

}  // namespace Sdks
