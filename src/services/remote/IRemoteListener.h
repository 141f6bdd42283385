// A feature that can be tuned remotely. It runs on its built-in values until it is answered.
// One that is destroyed while it waits simply leaves the queue.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "sdk/remote/RemoteValue.h"

// The answer to one listener: the keys that it asked for, as in `Results.at("TicketGenDelay").LongValue()`.
struct RemoteDataValue {
    std::map<std::string, RemoteValue> Results;
};

class IRemoteListener {
public:
    IRemoteListener() = default;
    // A subscription belongs to one object: a copy starts without it.
    IRemoteListener(const IRemoteListener&) {}
    IRemoteListener& operator=(const IRemoteListener&) { return *this; }
    virtual ~IRemoteListener() = default;

    virtual std::vector<std::string> RemoteKeys() const = 0;
    // Subscribes to the game's store, which answers before this returns if the values are there already.
    void ListenRemoteData();
    virtual void ApplyRequestResult(const RemoteDataValue& dataValue) = 0;

private:
    friend class RemoteData;
    std::shared_ptr<IRemoteListener*> _subscription;
};
