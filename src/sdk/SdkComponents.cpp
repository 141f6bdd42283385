/*
 * Registers HouseAds, the component that HouseAds::Create looks for on its clone.
 */
#include "sdk/SdkComponents.h"

#include "engine/resources/Templates.h"
#include "sdk/ads/HouseAds.h"

void RegisterSdkComponents() {
    Templates::Register<HouseAds>();
}
