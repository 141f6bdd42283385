/*
 * Moves the game's state between the registered records and an encrypted file, by way of a
 * DataSave with a local and a remote half. Loading hands the local half to the records; SaveLocal
 * collects it from them again and carries the remote half over unchanged. _lastSave holds the
 * state last loaded or written and is where the player's identity comes from. Records have to be
 * registered first: with none, loading reaches nobody and SaveLocal writes nothing.
 */
#include "core/save/GameData.h"

#include "core/save/DeviceId.h"
#include "core/save/IPersistent.h"
#include "core/save/Persister.h"
#include "core/settings/Settings.h"
#include "engine/platform/Application.h"
#include "engine/platform/Preferences.h"

namespace {

constexpr char EXT_ID_KEY[] = "last_save_ext_id";
constexpr char FILE_KEY[] = "last_save_file";
constexpr char VERSION_KEY[] = "last_save_app_version";

// Without a device id there is no password, and the file is neither read nor written.
std::string PasswordFor(const std::filesystem::path& dataFile) {
    const std::string deviceId = DeviceId::LoadOrCreate(dataFile.parent_path());
    return deviceId.empty() ? "" : std::string(Settings::GAME_PROJECT_NAME) + ":" + deviceId;
}

void CopyIdentity(const DataGame& from, DataGame& to) {
    to.extId = from.extId;
    to.player.id = from.player.id;
}

}  // namespace

GameData::GameData(std::string clientVersion) : GameData(DefaultDataFile(), std::move(clientVersion)) {}

// The password is derived from the member _dataFile, so that member must stay declared before
// _aesSecret.
GameData::GameData(std::filesystem::path dataFile, std::string clientVersion)
    : _dataFile(std::move(dataFile)), _aesSecret(PasswordFor(_dataFile)), _clientVersion(std::move(clientVersion)) {}

std::filesystem::path GameData::StateFileDir() {
    return Application::DataDirectory();
}

std::filesystem::path GameData::DefaultDataFile() {
    return StateFileDir() / Settings::DATA_FILE;
}

void GameData::RegisterPersistentStructures(std::span<IPersistent* const> structures) {
    _persistentStructures.insert(_persistentStructures.end(), structures.begin(), structures.end());
}

LoadOrCreateResult GameData::TryLoadOrCreateNew() {
    Persister::RemoveLeftovers(_dataFile);
    DataSave save;
    const PersistError result = Persister::LoadFromFile(save, _dataFile, _aesSecret);
    if (!result.IsOk()) {
        // With no password the file is not at fault, and no save can reach it either.
        const bool isUnreadable = result.Code != PersistCode::NO_FILE && result.Code != PersistCode::NO_SECRET;
        // If the file can't be renamed it is still in place, and forbidding saves keeps SaveLocal
        // from replacing it.
        if (isUnreadable && !Persister::SetAside(_dataFile)) ForbidSaves();
        // The failed read may have filled part of `save`, so both halves are replaced.
        save.local = save.remote = CreateInitial();
    }
    Load(std::move(save));
    return {result.IsOk() ? LoadOrCreateStatus::LOAD : LoadOrCreateStatus::NEW, result};
}

void GameData::Load() {
    DataSave save;
    // Reads into a local object, so a failed read is simply dropped and _lastSave stays as it was.
    if (Persister::LoadFromFile(save, _dataFile, _aesSecret).IsOk()) Load(std::move(save));
}

void GameData::Load(DataSave save) {
    // Stored before the records load, so ExtID and PlayerID already answer for the new save while
    // they do.
    _lastSave = std::move(save);
    for (IPersistent* persistent : _persistentStructures) persistent->Load(_lastSave.local);
}

PersistError GameData::SaveLocal() {
    if (!CanSave()) return {};
    DataSave candidate;
    FillState(candidate.local);
    candidate.remote = _lastSave.remote;
    const PersistError result = Persister::SaveToFile(candidate, _dataFile, _aesSecret);
    // Taken over only after a good write; after a failed one _lastSave still describes the
    // previous state.
    if (result.IsOk()) _lastSave = std::move(candidate);
    return result;
}

void GameData::FillState(DataGame& newState) const {
    newState.reset();
    for (const IPersistent* persistent : _persistentStructures) persistent->Save(newState);
    // Comes after the records, so the identity of the last save wins over anything they wrote
    // there.
    CopyIdentity(_lastSave.local, newState);
}

void GameData::AllowSaves() {
    // Saves are forbidden by count: two calls of ForbidSaves need two of AllowSaves. Stopping at 0
    // keeps a surplus call from cancelling a later ban.
    if (_forbidSaves > 0) --_forbidSaves;
}

void GameData::ResetProgress(bool preserveIdentity) {
    DataSave fresh;
    if (preserveIdentity) {
        CopyIdentity(_lastSave.local, fresh.local);
    } else {
        ResetLastSuccessfulSave();
    }
    _lastSave = std::move(fresh);
    // Goes to Persister directly, because SaveLocal would fill the state from the records, which
    // still hold the old game.
    Persister::SaveToFile(_lastSave, _dataFile, _aesSecret);
    UnregisterPersistentStructures();
}

void GameData::RememberSuccessfulSave() const {
    // ExtID reads _lastSave, so call this after the save it is meant to mark.
    Preferences::SetString(EXT_ID_KEY, ExtID());
    Preferences::SetString(FILE_KEY, _dataFile.string());
    Preferences::SetString(VERSION_KEY, Settings::VERSION);
}

std::string GameData::GetLastSuccessfulSaveExtId() {
    return Preferences::GetString(EXT_ID_KEY);
}

void GameData::ResetLastSuccessfulSave() {
    for (const char* key : {EXT_ID_KEY, FILE_KEY, VERSION_KEY}) Preferences::DeleteKey(key);
}
