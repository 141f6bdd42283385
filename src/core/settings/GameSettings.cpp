/*
 * Keeps the two catalogues and the two player switches in one run-scoped state that the static
 * methods share. Load must come first, since it builds the catalogues from the configs and then
 * reads the switches from the preferences. Each toggle changes the state and writes it back to the
 * preferences at once.
 */
#include "core/settings/GameSettings.h"

#include "core/settings/BuffSettings.h"
#include "core/settings/LevelSettings.h"
#include "engine/platform/Preferences.h"
#include "engine/platform/RunScoped.h"
#include "services/sound/Sound.h"

namespace {
struct Loaded {
    // Optional because the catalogues cannot be built without their configs; both are empty until
    // Load.
    std::optional<LevelSettings> levels;
    std::optional<BuffSettings> buffs;
    bool vibration = true;
    bool sound = true;
};

Loaded& State() {
    return RunScoped<Loaded>();
}
}  // namespace

void GameSettings::Load(const ConfGameLevels& levelsConfig, const ConfGameBuffs& buffsConfig) {
    // A second Load destroys the old catalogues, so references from Levels() and Buffs() do not
    // outlast it.
    State().levels.emplace(levelsConfig);
    State().buffs.emplace(buffsConfig);
    LoadPlayerSettings();
}

void GameSettings::LoadPlayerSettings() {
    // If either key is missing, both are set to on: a stored sound of 0 without a vibration key
    // becomes 1.
    if (!Preferences::HasKey(VIBRATION_KEY) || !Preferences::HasKey(SOUND_KEY)) {
        Preferences::SetInt(VIBRATION_KEY, 1);
        Preferences::SetInt(SOUND_KEY, 1);
    }
    State().vibration = Preferences::GetInt(VIBRATION_KEY) != 0;
    State().sound = Preferences::GetInt(SOUND_KEY) != 0;
}

const LevelSettings& GameSettings::Levels() {
    return State().levels.value();
}

const BuffSettings& GameSettings::Buffs() {
    return State().buffs.value();
}

bool GameSettings::VibrationIsActive() {
    return State().vibration;
}

bool GameSettings::SoundIsActive() {
    return State().sound;
}

void GameSettings::VibrationToggle() {
    State().vibration = !State().vibration;
    Preferences::SetInt(VIBRATION_KEY, State().vibration);
}

void GameSettings::SoundToggle() {
    State().sound = !State().sound;
    Preferences::SetInt(SOUND_KEY, State().sound);
    // Applies the new state to the audio at once. LoadPlayerSettings only reads the flag and makes
    // no such call.
    State().sound ? Sound::Unmute() : Sound::Mute();
}
