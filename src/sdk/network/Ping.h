// Echo requests, by which the game tells whether the device is online. This build sends none.
#pragma once

#include <memory>
#include <string>

// One echo request, which runs by itself.
class IPing {
public:
    virtual ~IPing() = default;
    // Only once the reply has come.
    virtual bool IsDone() const = 0;
};

// The platform's way to send echo requests.
class IPinger {
public:
    virtual ~IPinger() = default;
    virtual std::unique_ptr<IPing> Send(const std::string& address) = 0;
};

// Stands in for the platform: it sends nothing, so no reply ever comes.
class SilentPinger final : public IPinger {
public:
    std::unique_ptr<IPing> Send(const std::string&) override { return std::make_unique<Unanswered>(); }

private:
    struct Unanswered final : IPing {
        bool IsDone() const override { return false; }
    };
};
