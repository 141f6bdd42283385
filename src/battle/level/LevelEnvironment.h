// The location being played: its scenery, its fog and its line of bosses.
#pragma once

#include "engine/scene/Component.h"
#include "foundation/records/Enums.h"

struct ConfEnvironment;

// The root of a location's scenery.
class EnvironmentContent : public Component {
public:
    // The location's own surroundings for the tank hangar.
    Ref<SceneObject> HangarEnvironment() const { return _hangar; }

private:
    void Describe(Fields& fields) override { fields("hangar", _hangar); }

    Ref<SceneObject> _hangar;
};

class LevelEnvironment : public Component {
public:
    Event<EnumBoss> OnBossEmptyHp;
    Event<EnumBoss> OnBossChange;
    // The last boss is gone.
    Event<> OnComplete;

    Routine Init(const ConfEnvironment& conf);
    void Destroy();

    EnumEnvironment Type() const { return _type; }
    EnumBoss CurrentBoss() const { return _currentBoss; }
    const ConfEnvironment& Config() const { return *_config; }
    // -1 for a boss that is not in the location's list.
    int GetCurrentBossIdx() const;
    int GetBossCount() const;

    void SetChallengeFogColor();
    void SetEnvironmentFogColor();

private:
    Task<EnvironmentContent*> CreateContent();
    Routine BringNextBoss();

    EnumEnvironment _type = EnumEnvironment::UNKNOWN;
    EnumBoss _currentBoss = EnumBoss::UNKNOWN;
    const ConfEnvironment* _config = nullptr;
    Ref<EnvironmentContent> _content;
    Subscriptions _onTarget;
};
