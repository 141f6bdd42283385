// User-acquisition events, without the game knowing who receives them. In this build nobody does.
#pragma once

#include <string>

namespace UserAcquisition {

void Init();
void SendEvent(const std::string& eventName);
void Reconnect();

}  // namespace UserAcquisition

class IUserAcquisitionSDK {
public:
    virtual ~IUserAcquisitionSDK() = default;
    virtual void Init() = 0;
    virtual void SendEvent(const std::string& eventName) = 0;
};

class NullUserAcquisitionSDK final : public IUserAcquisitionSDK {
public:
    void Init() override {}
    void SendEvent(const std::string&) override {}
};

// The binding for an acquisition network; the game has signed with none.
class AcquisitionSDK final : public IUserAcquisitionSDK {
public:
    void Init() override {}
    void SendEvent(const std::string&) override {}
};
