/*
 * Encodes a DataSave as MsgPack, encrypts it with AES and puts it on disk, and reads it back by
 * the reverse path. SaveToFile chooses a temporary name and passes it to DoSaveToFile, which does
 * the writing under a lock shared by all saves. Write and Read report bad data as a PersistError,
 * and exceptions thrown inside them are turned into one as well. SetAside and RemoveLeftovers look
 * after files that can't be read or were never finished.
 */
#include "core/save/Persister.h"

#include <mutex>
#include <random>

#include "core/settings/Settings.h"
#include "engine/platform/Files.h"
#include "foundation/crypto/AES.h"
#include "foundation/extensions/StreamExtensions.h"
#include "foundation/log/Log.h"
#include "foundation/records/AutogenBundle.h"
#include "foundation/records/codec/Meta.h"
#include "foundation/records/codec/MsgPackDataReader.h"
#include "foundation/records/codec/MsgPackDataWriter.h"
#include "foundation/records/data/DataGame.h"

namespace fs = std::filesystem;

namespace {
constexpr char TEMPORARY_MARK[] = ".~";
// One lock for the whole process, so saves to different files also wait for each other. constinit
// makes it ready before any dynamic initialisation runs.
constinit std::mutex saveLock;

CipherSettings Cipher() {
    return {Settings::SALT_KEY(), Settings::VI_KEY()};
}

// `data` is a copy because Meta::SyncSafe serves reading and writing alike and is handed a mutable
// object, while the callers hold a const one.
PersistError Write(DataSave data, const fs::path& filePath, const fs::path& filePathTmp, const std::string& secret) {
    fs::create_directories(filePath.parent_path());
    fs::create_directories(filePathTmp.parent_path());

    // The whole save is encoded in memory first, so an encoding error returns before the old file
    // is touched.
    ByteBuffer plain;
    MsgPackDataWriter writer(plain);
    if (const MetaIoError error = Meta::SyncSafe(MetaSyncContext::NewForWrite(writer), data);
        error != MetaIoError::NONE)
        return {PersistCode::DATA_ERR, fmt::format("Data write error: {}", ToString(error))};
    if (plain.empty()) return {PersistCode::DATA_ERR, "Data error: empty data"};

    // Thrown rather than returned, so that DoSaveToFile tells a full disk from other failures in
    // one place, for this call and for the directory creation above.
    if (const auto error = Files::Replace(filePath, AsText(AES::Encrypt(plain, secret, Cipher())), filePathTmp))
        throw std::system_error(error, "Can't create file: " + filePathTmp.string());
    return {.Bytes = std::ssize(plain)};
}

PersistError Read(DataSave& data, const fs::path& filePath, const std::string& secret) try {
    std::error_code readError;
    const auto bytes = Files::Read(filePath, &readError);
    // Checked before the secret: a first start without a password reports NO_FILE, not NO_SECRET.
    if (readError == std::errc::no_such_file_or_directory) return {PersistCode::NO_FILE};
    if (!bytes) return {PersistCode::IO_ERR, "Can't open file for read: " + filePath.string()};
    if (secret.empty()) return {PersistCode::NO_SECRET, "Sekret is empty"};

    const ByteBuffer plain = AES::Decrypt(AsBytes(*bytes), secret, Cipher());
    MsgPackDataReader reader(plain);
    const MetaIoError error = Meta::SyncSafe(MetaSyncContext::NewForRead(AutogenBundle::createById, reader), data);
    if (error != MetaIoError::NONE)
        return {PersistCode::DATA_ERR, fmt::format("MsgPackDataReader read error: {}", ToString(error))};
    return {.Bytes = static_cast<int64_t>(reader.Position())};
} catch (const std::exception& failure) {
    // Covers decryption and decoding too, so an exception from either is reported as IO_ERR, not
    // DATA_ERR.
    return {PersistCode::IO_ERR, failure.what()};
}
}  // namespace

PersistError Persister::SaveToFile(const DataSave& data, const Path& filePath, const std::string& secret) {
    // Not the game's generator, whose sequence a save must not disturb.
    std::random_device entropy;
    // Gives a name like "game.dat.~0.417" beside the save. RemoveLeftovers finds such files by the
    // mark, so both must use the same one.
    const Path temporary =
        fmt::format("{}{}{}", filePath.string(), TEMPORARY_MARK, std::generate_canonical<float, 24>(entropy));
    const PersistError result = DoSaveToFile(data, filePath, temporary, secret);
    Log::Info(fmt::format("Saved to file: {}, {}", filePath.string(), result.ToString()));
    return result;
}

PersistError Persister::DoSaveToFile(const DataSave& data, const Path& filePath, const Path& filePathTmp,
                                     const std::string& secret) {
    if (secret.empty()) return {PersistCode::NO_SECRET, "secret is empty"};
    const std::lock_guard lock(saveLock);
    try {
        return Write(data, filePath, filePathTmp, secret);
    } catch (const std::exception& failure) {
        return {Extensions::IsStorageFullException(failure) ? PersistCode::IO_ERR_DISK_FULL : PersistCode::IO_ERR,
                fmt::format("IO write error: {}", failure.what())};
    }
}

PersistError Persister::LoadFromFile(DataSave& data, const Path& filePath, const std::string& secret) {
    const PersistError result = Read(data, filePath, secret);
    Log::Info(fmt::format("Loading from file: {}({})", filePath.string(), result.ToString()));
    return result;
}

bool Persister::SetAside(const Path& filePath) {
    std::error_code error;
    Path aside = filePath.string() + ".unreadable";
    // Looks for a free name first, as a rename can replace an existing file and an earlier kept
    // save would be lost. If the check itself fails, exists returns false and the loop ends.
    for (int number = 2; fs::exists(aside, error); ++number)
        aside = fmt::format("{}.unreadable.{}", filePath.string(), number);
    fs::rename(filePath, aside, error);
    Log::Error(error ? fmt::format("The save is unreadable and could not be set aside: {}", error.message())
                     : fmt::format("The save is unreadable; it is kept as {}", aside.string()));
    return !error;
}

// Takes no lock, so it has to run before any save starts; otherwise it could delete the temporary
// file of a write in progress.
void Persister::RemoveLeftovers(const Path& filePath) {
    const std::string prefix = filePath.filename().string() + TEMPORARY_MARK;
    std::error_code ignored;
    // When the directory does not exist yet, the error code makes this an end iterator and the
    // loop body never runs.
    for (const auto& entry : fs::directory_iterator(filePath.parent_path(), ignored))
        if (entry.path().filename().string().starts_with(prefix)) fs::remove(entry, ignored);
}
