/*
 * Holds named values in one JSON object in memory and mirrors it to a file. Getters and setters
 * share one run-scoped Store, which loads the file when first used. A setter marks the store
 * changed, and Save then writes the whole object at the end of the frame, on request or when the
 * store is destroyed.
 */
#include "engine/platform/Preferences.h"

#include <nlohmann/json.hpp>

#include "engine/math/Saturate.h"
#include "engine/platform/Application.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Files.h"
#include "engine/platform/Frame.h"
#include "engine/platform/RunScoped.h"

namespace {
using Json = nlohmann::json;

class Store : public Tracked {
public:
    Store() {
        if (const auto text = Files::Read(_path)) {
            // With exceptions off, broken text parses to a discarded value that is not an object,
            // so it takes the same warning branch as valid JSON like `[1]`.
            Json stored = Json::parse(*text, nullptr, false);
            if (stored.is_object()) {
                _values = std::move(stored);
            } else {
                EngineLog::Warning(_path.string() + " is damaged; starting from the default preferences");
            }
        }
        OnFramePhase(FramePhase::End).Connect(this, &Store::Save);
    }
    ~Store() override { Save(); }

    const Json& Get(const std::string& key) const {
        // Null stands for absence, which lets Get return a reference either way; HasKey relies on
        // it.
        static const Json missing;
        const auto found = _values.find(key);
        return found == _values.end() ? missing : *found;
    }

    void Set(const std::string& key, Json value) {
        // Setting an equal value leaves the store unmarked and so costs no write.
        if (Get(key) == value) return;
        Edit()[key] = std::move(value);
    }

    Json& Edit() {
        _changed = true;
        return _values;
    }

    void Save() {
        if (!std::exchange(_changed, false)) return;
        // The replace handler writes invalid UTF-8 as a replacement character, where the default
        // would throw.
        if (const auto error = Files::Replace(_path, _values.dump(2, ' ', false, Json::error_handler_t::replace)))
            EngineLog::Warning("Could not write " + _path.string() + ": " + error.message());
    }

private:
    std::filesystem::path _path = Application::DataDirectory() / "prefs.json";
    Json _values = Json::object();
    bool _changed = false;
};

Store& TheStore() {
    return RunScoped<Store>();
}
}  // namespace

bool Preferences::HasKey(const std::string& key) {
    return !TheStore().Get(key).is_null();
}

void Preferences::DeleteKey(const std::string& key) {
    // Checked first because Edit marks the store changed even if nothing is erased.
    if (HasKey(key)) TheStore().Edit().erase(key);
}

int Preferences::GetInt(const std::string& key, int fallback) {
    const Json& value = TheStore().Get(key);
    // A double holds every int exactly, and an integer too large for int reaches Saturate
    // unwrapped.
    return value.is_number_integer() ? Saturate<int>(value.get<double>()) : fallback;
}

float Preferences::GetFloat(const std::string& key, float fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_number() ? value.get<float>() : fallback;
}

std::string Preferences::GetString(const std::string& key, std::string_view fallback) {
    const Json& value = TheStore().Get(key);
    return value.is_string() ? value.get<std::string>() : std::string(fallback);
}

void Preferences::SetInt(const std::string& key, int value) {
    TheStore().Set(key, value);
}

void Preferences::SetFloat(const std::string& key, float value) {
    TheStore().Set(key, value);
}

void Preferences::SetString(const std::string& key, std::string_view value) {
    TheStore().Set(key, value);
}

void Preferences::Save() {
    TheStore().Save();
}
