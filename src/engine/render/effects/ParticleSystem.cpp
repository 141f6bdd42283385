/*
 * Records births, each with a time, place, seed and count, and leaves the particles themselves to
 * Emitter. Each frame Simulate adds the births of the coming time span, moves the clock on, drops
 * births that have run out and reports the end. AddTo replays the remaining births, taking ages
 * from the same clock.
 */
#include "engine/render/effects/ParticleSystem.h"

#include <algorithm>

#include "engine/math/Saturate.h"
#include "engine/render/Noise.h"

namespace {
// Bounds what a jump across the map, or one long frame, can spill.
constexpr int MOST_STREAMED_PER_FRAME = 32;
// Keeps Emit from dividing by a duration of zero.
constexpr float SHORTEST_LOOP = 0.01f;
}  // namespace

// Copies share one list, and births point into it, so the list must outlive them.
ParticleSystem::Emitters ParticleSystem::Emitters::FromData(const Data& data) {
    return {std::make_shared<std::vector<Emitter>>(data.Items().begin(), data.Items().end())};
}

void ParticleSystem::Play() {
    ForThisAndBelow([](ParticleSystem& system) { system.Restart(); });
}

// Playing goes on, so Simulate can still age the last particles and call OnStopped.
void ParticleSystem::Stop() {
    ForThisAndBelow([](ParticleSystem& system) { system._isEmitting = false; });
}

void ParticleSystem::Clear() {
    ForThisAndBelow([](ParticleSystem& system) { system._births.clear(); });
}

float ParticleSystem::Length() const {
    float length = 0;
    for (const Emitter& emitter : *_emitters.shared) {
        length = std::max(length, EmittingTime(emitter) + emitter.LongestLife());
    }
    return length;
}

int ParticleSystem::ParticleCount() const {
    int count = 0;
    for (const Birth& birth : _births) count += birth.count;
    return count;
}

// Emit must run before the clock moves, as it dates births from the start of the span.
void ParticleSystem::Simulate(float seconds) {
    if (_isEmitting && seconds > 0) Emit(seconds);
    _clock += seconds;
    std::erase_if(_births, [&](const Birth& birth) { return _clock - birth.time >= birth.emitter->LongestLife(); });
    if (!_isPlaying || _isEmitting || !_births.empty() || IsAnyBelowPlaying()) return;
    // Cleared before the event, so that a listener can call Play again and have it last.
    _isPlaying = false;
    OnStopped();
}

void ParticleSystem::AddTo(DrawList& list) const {
    if (_births.empty()) return;
    const Emitter::Origin here = CurrentOrigin();
    for (const Emitter& emitter : *_emitters.shared) {
        for (const Birth& birth : _births) {
            if (birth.emitter != &emitter) continue;
            // Turns each burst as a whole by its own amount.
            const float firstShare = Noise(birth.seed).Value();
            for (int i = 0; i < birth.count; ++i) {
                // Local particles follow the object; the others stay with the place of their
                // birth.
                emitter.Draw(list, emitter.IsLocal() ? here : birth.origin, Noise::Mix(birth.seed, i),
                             firstShare + static_cast<float>(i) / static_cast<float>(birth.count),
                             static_cast<float>(_clock - birth.time));
            }
        }
    }
}

void ParticleSystem::Describe(Fields& fields) {
    fields("emitters", _emitters)("playOnAwake", _playOnAwake)("loop", _loop)("duration", _duration);
}

void ParticleSystem::OnEnable() {
    Visual::OnEnable();
    if (_playOnAwake) Restart();
}

// Ends the effect at once, without calling OnStopped.
void ParticleSystem::OnDisable() {
    Visual::OnDisable();
    _births.clear();
    _isPlaying = _isEmitting = false;
}

// Births are noted this late because an effect is usually played first and put in its place afterwards.
void ParticleSystem::LateUpdate() {
    if (_isPlaying) Simulate(Time::Delta());
}

// An inactive child is passed over with everything below it.
void ParticleSystem::ForThisAndBelow(void (*action)(ParticleSystem&)) {
    action(*this);
    for (const SceneObject* child : Object()->Children()) {
        if (!child->IsActiveSelf()) continue;
        for (ParticleSystem* system : child->GetComponentsInChildren<ParticleSystem>()) action(*system);
    }
}

void ParticleSystem::Restart() {
    // A loop that was stopped does start over; only one still emitting is left alone.
    if (_loop && _isEmitting) return;
    _isPlaying = _isEmitting = true;
    _played = _travelled = 0;
    // Without this, the way moved since the last play would count as travel and spill particles.
    _lastPosition.reset();
}

Emitter::Origin ParticleSystem::CurrentOrigin() const {
    const Vec3 scale = glm::abs(Object()->WorldScale());
    return {Object()->Position(), Object()->Rotation(), std::max({scale.x, scale.y, scale.z})};
}

float ParticleSystem::EmittingTime(const Emitter& emitter) const {
    // An emitter with only a burst is done after its delay.
    return emitter.Delay() + (emitter.Rate() > 0 || emitter.PerUnit() > 0 ? _duration : 0);
}

void ParticleSystem::Emit(float seconds) {
    const Emitter::Origin origin = CurrentOrigin();
    const double travelled = _travelled + glm::distance(_lastPosition.value_or(origin.position), origin.position);
    const double period = std::max(_duration, SHORTEST_LOOP);
    // Decided anew each frame: a one-shot goes on while at least one emitter's time reaches past
    // this frame.
    _isEmitting = _loop;
    for (const Emitter& emitter : *_emitters.shared) {
        // The emitter's own time, which starts at 0 once its delay is over.
        const double from = _played - emitter.Delay(), to = from + seconds;
        if (_played + seconds <= EmittingTime(emitter)) _isEmitting = true;
        if (to <= 0) continue;

        // The first round start at or after `from`. With a period of 2, a frame from 1.9 to 2.1
        // gets its burst at 2. Leaving out `to` itself keeps a burst on the border from coming
        // twice.
        const double burstTime = _loop && from > 0 ? std::ceil(from / period) * period : 0;
        if (emitter.Burst() > 0 && burstTime >= from && burstTime < to) {
            AddBirth(emitter, _clock + burstTime - from, origin, emitter.Burst());
        }
        if (!_loop && from >= _duration) continue;
        const double end = _loop ? to : std::min<double>(to, _duration);
        // Running totals carry fractions across frames: at rate 10, a frame from 0 to 0.03 emits
        // one particle and the next, from 0.3 to 0.6 in count, none.
        EmitStream(emitter, std::max(from, 0.0) * emitter.Rate(), end * emitter.Rate(), origin, seconds);
        EmitStream(emitter, _travelled * emitter.PerUnit(), travelled * emitter.PerUnit(), origin, seconds);
    }
    // Updated last, because the loop and EmitStream need the values from the start of the frame.
    _played += seconds;
    _travelled = travelled;
    _lastPosition = origin.position;
}

// One particle for each whole number in [from, to), spread over this frame's time and path.
void ParticleSystem::EmitStream(const Emitter& emitter, double from, double to, const Emitter::Origin& origin,
                                float seconds) {
    // From 2.4 to 4.1 the whole numbers are 3 and 4, at shares of about 0.35 and 0.94. Those above
    // the limit are dropped, not made up later.
    const int count = std::min(Saturate<int>(std::ceil(to) - std::ceil(from)), MOST_STREAMED_PER_FRAME);
    for (int i = 0; i < count; ++i) {
        const auto share = static_cast<float>((std::ceil(from) + i - from) / (to - from));
        const Vec3 position = glm::mix(_lastPosition.value_or(origin.position), origin.position, share);
        AddBirth(emitter, _clock + share * seconds, {position, origin.rotation, origin.scale}, 1);
    }
}

void ParticleSystem::AddBirth(const Emitter& emitter, double time, const Emitter::Origin& origin, int count) {
    // The count goes on across plays, so a replay gets new seeds.
    const std::uint32_t seed = Noise::Mix(static_cast<std::uint32_t>(Object()->Id()), ++_birthCount);
    _births.push_back({&emitter, time, origin, seed, count});
}

bool ParticleSystem::IsAnyBelowPlaying() const {
    return std::ranges::any_of(GetComponentsInChildren<ParticleSystem>(), [this](const ParticleSystem* system) {
        // This system still counts as playing when Simulate asks, so including its own object
        // would keep it from ever stopping.
        return system->Object() != Object() && system->IsActiveAndEnabled() && system->_isPlaying;
    });
}
