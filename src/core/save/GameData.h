// Carries the registered records to the save file and back, always in the order of their registration.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "core/save/PersistError.h"
#include "foundation/records/data/DataGame.h"

class IPersistent;

enum class LoadOrCreateStatus : int32_t { NEW = 1, LOAD = 2 };

struct LoadOrCreateResult {
    LoadOrCreateStatus Status;
    ::PersistError PersistError;  // of the read
};

class GameData {
public:
    explicit GameData(std::string clientVersion);
    GameData(std::filesystem::path dataFile, std::string clientVersion);

    static std::filesystem::path StateFileDir();
    static std::filesystem::path DefaultDataFile();
    static DataGame CreateInitial() { return {}; }

    const std::filesystem::path& DataFile() const { return _dataFile; }
    const std::string& ClientVersion() const { return _clientVersion; }
    const std::string& ExtID() const { return _lastSave.local.extId; }
    uint32_t PlayerID() const { return _lastSave.local.player.id; }
    bool IsAttachedToServer() const { return !ExtID().empty(); }
    bool IsRemoteStateSynced() const { return !_lastSave.remote.extId.empty(); }

    // The records are not owned.
    void RegisterPersistentStructure(IPersistent& persistent) { _persistentStructures.push_back(&persistent); }
    void RegisterPersistentStructures(std::span<IPersistent* const> structures);
    void UnregisterPersistentStructures() { _persistentStructures.clear(); }

    // Starts a new game when there is no readable file. An unreadable one is first set aside, never overwritten.
    LoadOrCreateResult TryLoadOrCreateNew();
    // Leaves the records alone unless the file reads.
    void Load();
    void Load(DataSave save);

    // While saving is not possible it writes nothing, and that is no error.
    PersistError SaveLocal();
    void FillState(DataGame& newState) const;
    bool CanSave() const { return _forbidSaves == 0 && !_persistentStructures.empty(); }
    void ForbidSaves() { ++_forbidSaves; }
    void AllowSaves();
    void ResetForbidSaves() { _forbidSaves = 0; }

    // Writes a new game over the file and unregisters the records, so that they cannot write the old one back.
    void ResetProgress(bool preserveIdentity);

    // The marks that the last good save leaves in the preferences.
    void RememberSuccessfulSave() const;
    static std::string GetLastSuccessfulSaveExtId();
    static void ResetLastSuccessfulSave();

private:
    std::filesystem::path _dataFile;
    std::string _aesSecret;
    std::string _clientVersion;
    std::vector<IPersistent*> _persistentStructures;
    int32_t _forbidSaves = 0;
    DataSave _lastSave;
};
