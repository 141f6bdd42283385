// An ad manager that can ask for all its ads again.
#pragma once

class IMediationAdManager {
public:
    virtual void RequestAllAds() = 0;

protected:
    ~IMediationAdManager() = default;
};
