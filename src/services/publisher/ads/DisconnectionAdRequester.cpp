/*
 * Watches the connection on every fixed tick and requests ads once per return of the network. The
 * public flag is the whole state: being offline clears it, and the first online tick after that
 * sets it and sends the request.
 */
#include "services/publisher/ads/DisconnectionAdRequester.h"

#include "engine/platform/EngineLog.h"
#include "services/publisher/ads/IMediationAdManager.h"
#include "services/publisher/ads/InternetChecker.h"

bool DisconnectionAdRequester::IsInternetAvailable() const {
    return _internetChecker && _internetChecker->IsInternetAvilable();
}

void DisconnectionAdRequester::Start() {
    _internetChecker = GetComponent<InternetChecker>();
    // The interface is no Component, so the manager is held as one and cast back when it is
    // needed. Without a manager this stays null and FixedUpdate does nothing.
    _adManager = dynamic_cast<Component*>(GetComponent<IMediationAdManager>());
}

void DisconnectionAdRequester::FixedUpdate() {
    if (!_internetChecker || !_adManager) return;
    if (!IsInternetAvailable()) {
        IsAdWasRequestedAfterDisconnect = false;
    } else if (!IsAdWasRequestedAfterDisconnect) {
        EngineLog::Info("Ads was requested after network connect");
        // Set before the request, so later online ticks do not repeat it.
        IsAdWasRequestedAfterDisconnect = true;
        dynamic_cast<IMediationAdManager&>(*_adManager).RequestAllAds();
    }
}
