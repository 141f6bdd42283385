// The device's vibration motor.
#pragma once

// Describes vibration effects as plain structs and hands them to an interface that plays or stops
// them. The host is a bare pointer, null by default, so a kept copy of a struct does not keep its
// component alive.
class Component;

enum class HapticKind { NONE, LIGHT_IMPACT, MEDIUM_IMPACT, HEAVY_IMPACT, SUCCESS, WARNING, FAILURE };

struct OneShotHaptic {
    HapticKind kind = HapticKind::NONE;
    bool fallBackToVibration = false;
    bool alsoRumble = false;
    Component* host = nullptr;
    int controllerID = -1;
};

struct ContinuousHaptic {
    float intensity = 0;
    float sharpness = 0;
    float duration = 0;
    HapticKind fallbackOldiOS = HapticKind::NONE;
    Component* host = nullptr;
    bool alsoRumble = false;
    int controllerID = -1;
    bool threaded = false;
    bool fullIntensity = false;
};

class IHaptics {
public:
    virtual ~IHaptics() = default;
    virtual bool IsSupported() const = 0;
    // An empty brace list fits both overloads, so a call has to name its struct.
    virtual void Play(const OneShotHaptic& haptic) = 0;
    virtual void Play(const ContinuousHaptic& haptic) = 0;
    virtual void StopAll(bool alsoRumble) = 0;
    virtual void StopContinuous(bool alsoRumble) = 0;
};
