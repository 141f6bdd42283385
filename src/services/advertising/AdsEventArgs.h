// What an ad SDK reports of one ad, and the callbacks that take it.
#pragma once

#include <functional>
#include <map>
#include <string>

// An ad that was shown or loaded.
struct AdsShowEventArgs {
    std::string AdUnitId;
};

// An ad that could not be loaded or shown.
struct AdsFailEventArgs {
    std::string AdUnitId;
    std::string Code;  // the SDK's number, in decimal
    std::string Message;
    std::string Platform;
    std::map<std::string, std::string> AdditionalInfo;
};

using AdsShowDelegate = std::function<void(const AdsShowEventArgs&)>;
using AdsFailDelegate = std::function<void(const AdsFailEventArgs&)>;
