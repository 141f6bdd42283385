// The remotely tuned values. They are fetched once in a run and handed to every listener that waits for them.
#pragma once

#include <deque>

#include "engine/tasks/Routine.h"
#include "services/remote/IRemoteListener.h"
#include "services/remote/RemoteKeyTable.h"

class IRemoteConfig;
struct FetchInfo;
enum class FetchOutcome;

class RemoteData : public Tracked {
public:
    // False when the listener is waiting already. It is answered once: at once, if the values are there.
    bool Subscribe(IRemoteListener& listener);
    // Returns at once; the fetch begins when the service is ready.
    void Load();
    bool DataIsLoaded() const { return !_data.empty(); }

private:
    static IRemoteConfig& Instance();

    Routine LoadWhenReady();
    void SetDefaultData();
    void FetchData();
    void OnFetchComplete(FetchOutcome outcome);
    void Activate(const FetchInfo& info);
    void FillData();
    bool TrySolveRequests();
    void Answer(IRemoteListener& listener) const;
    void ApplySessionSettings() const;

    const std::vector<RemoteDataItem> _settings = RemoteKeyTable();
    std::map<std::string, RemoteValue> _data;
    std::deque<std::weak_ptr<IRemoteListener*>> _listeners;
};
