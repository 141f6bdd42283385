// An effect made of one or more emitters. Playing only notes when and where particles are born; see Emitter.
// Play, Stop and Clear also reach the systems below this object. Switching it off clears it.
#pragma once

#include "engine/render/Visual.h"
#include "engine/render/effects/Emitter.h"

class ParticleSystem : public Visual {
public:
    // It has stopped emitting and its last particle is gone, and the same holds for the systems below it.
    Event<> OnStopped;

    // Starts over, leaving the living particles be. A loop that is running just goes on.
    void Play();
    // The living particles live on.
    void Stop();
    // Removes the living particles.
    void Clear();

    bool PlaysOnAwake() const { return _playOnAwake; }
    // From Play until OnStopped.
    bool IsPlaying() const { return _isPlaying; }
    // Seconds from Play until the last particle can be gone; of one round, for a loop.
    float Length() const;
    // Those whose longest possible life is not over yet.
    int ParticleCount() const;

    // Moves this system alone on in time, as each frame does.
    void Simulate(float seconds);

    void AddTo(DrawList& list) const override;
    void Describe(Fields& fields) override;

private:
    struct Emitters {
        std::shared_ptr<const std::vector<Emitter>> shared = std::make_shared<std::vector<Emitter>>();
        static Emitters FromData(const Data& data);
    };
    struct Birth {
        const Emitter* emitter;
        double time;
        Emitter::Origin origin;
        std::uint32_t seed;
        int count;
    };

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void ForThisAndBelow(void (*action)(ParticleSystem&));
    void Restart();
    Emitter::Origin CurrentOrigin() const;
    float EmittingTime(const Emitter& emitter) const;
    void Emit(float seconds);
    void EmitStream(const Emitter& emitter, double from, double to, const Emitter::Origin& origin, float seconds);
    void AddBirth(const Emitter& emitter, double time, const Emitter::Origin& origin, int count);
    bool IsAnyBelowPlaying() const;

    Emitters _emitters;
    bool _playOnAwake = true;
    bool _loop = false;
    float _duration = 1;

    std::vector<Birth> _births;
    bool _isPlaying = false;
    bool _isEmitting = false;
    double _clock = 0;
    // Since Play.
    double _played = 0;
    double _travelled = 0;
    std::optional<Vec3> _lastPosition;
    std::uint32_t _birthCount = 0;
};
