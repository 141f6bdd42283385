// The publisher layer's basics. The game has a Settings and a Singleton of its own, hence the namespace.
#pragma once

#include <string>
#include <string_view>

#include "core/time/DateTime.h"
#include "engine/platform/RunScoped.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

struct PelmoraSettings;

namespace Pelmora {

inline constexpr char Version[] = "1.5.0";
inline constexpr char SkipTag[] = "skip";

// The layer's log hook, silent in this build.
inline void WriteLogMessage(std::string_view) {}

// What the publisher keeps about the player. The game's own sound and vibration switches are not linked to these.
class Settings {
public:
    static void Load();
    static void UpdateAdSettings(const PelmoraSettings&) {}

    static bool VibrationIsActive();
    static bool SoundIsActive();
    static bool IsFirstRun();
    static const std::string& UserId();
    // The setters hold for this run only.
    static void SetIsFirstRun(bool isFirstRun);
    static void SetUserId(std::string userId);
    // The day of the first run, or the earliest date there is when that is not known.
    static DateTime GetStartGameDate();

private:
    static void CreateUserId();
};

// For a component that a scene holds once. Unlike the game's Singleton, it goes with its scene.
template <class T>
class Singleton : public Component {
public:
    // Null while no active object carries a T.
    static T* Instance() {
        Ref<T>& instance = RunScoped<Cache>().instance;
        if (!instance) instance = Scenes::FindComponent<T>();
        return instance;
    }

private:
    struct Cache {
        Ref<T> instance;
    };
};

}  // namespace Pelmora
