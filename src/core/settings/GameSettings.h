// The level and buff catalogues, and the player's sound and vibration switches.
#pragma once

class BuffSettings;
class LevelSettings;
struct ConfGameBuffs;
struct ConfGameLevels;

class GameSettings {
public:
    static constexpr char VIBRATION_KEY[] = "vibration_status";
    static constexpr char SOUND_KEY[] = "sound_status";

    // The configs must outlive the run's settings.
    static void Load(const ConfGameLevels& levelsConfig, const ConfGameBuffs& buffsConfig);
    static void LoadPlayerSettings();

    // These throw before Load.
    static const LevelSettings& Levels();
    static const BuffSettings& Buffs();

    static bool VibrationIsActive();
    static bool SoundIsActive();
    static void VibrationToggle();
    static void SoundToggle();
};
