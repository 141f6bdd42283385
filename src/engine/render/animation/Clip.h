// A piece of animation, together with the rules by which an Animator comes to play it (see docs/models.md).
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Math.h"

class Data;

// How one value changes over a clip: keys, with a sine wave and a steady spin on top.
class Channel {
public:
    // `rest` is the value that changes nothing.
    static Channel Read(const Data& data, Vec3 rest);

    Vec3 At(float time, float clipLength) const;
    float LastKeyTime() const { return _keys.back().time; }

private:
    struct Key {
        float time;
        Vec3 value;
        float (*approach)(float) = nullptr;
    };

    static Key ReadKey(const Data& entry);
    Vec3 KeyedAt(float time) const;

    std::vector<Key> _keys;
    Vec3 _wave{0};
    float _cycles = 1;
    float _phase = 0;
    Vec3 _spin{0};
};

// What a clip does to the descendants of one name.
struct Track {
    std::string target;
    std::string writtenAt;
    std::optional<Channel> position;
    std::optional<Channel> rotation;
    std::optional<Channel> scale;
    std::optional<Channel> active;
    // Shares of the clip's length.
    float delayPerNumber = 0;
    float delayOnLeft = 0;
};

struct Clip {
    struct Cue {
        float time;
        std::string message;
    };

    std::string name;
    std::string state;
    float length = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<Cue> cues;

    float fade = 0.15f;
    std::string next;
    std::string trigger;
    std::string whileFlag;
    std::vector<std::pair<std::string, float>> conditions;
    std::vector<std::string> after;
    std::string speedParameter;
    std::string offsetParameter;
};

// Clips in the order written; copies share them.
class ClipSet {
public:
    static ClipSet FromData(const Data& data);

    // The other's clips take the place of those with the same name.
    void Merge(const ClipSet& other);
    const std::vector<std::shared_ptr<const Clip>>& All() const { return _clips; }

private:
    std::vector<std::shared_ptr<const Clip>> _clips;
};
