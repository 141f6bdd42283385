/*
 * Reads the settings of one kind of particle, then draws any particle of it from an origin, seed,
 * share and age. Draw works out heading, motion and looks in one go and passes the result to
 * DrawSprite or DrawMesh. Nothing is stored between calls, so a particle moves smoothly only
 * because the same seed gives it the same values in each frame.
 */
#include "engine/render/effects/Emitter.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Gradient.h"
#include "engine/render/Noise.h"
#include "engine/render/draw/DrawList.h"
#include "engine/render/model/Model.h"
#include "engine/render/model/Palette.h"

// `_cone` holds cosines: a spread of 60 degrees gives 1 to 0.5, and 180 gives 1 to -1, the whole
// sphere. Radial gives 0 to 0, a ring square to the direction.
Emitter::Emitter(const Data& data)
    : _burst(data.Get("burst", 0)),
      _rate(data.Get("rate", 0.0f)),
      _perUnit(data.Get("perUnit", 0.0f)),
      _delay(data.Get("delay", 0.0f)),
      _local(data.Get("local", false)),
      _life(data.Get("life", Vec2(1))),
      _speed(data.Get("speed", Vec2(0))),
      _radius(data.Get("radius", Vec2(0))),
      _offset(data.Get("at", Vec3(0))),
      _box(data.Get("box", Vec3(0))),
      _aim(FORWARD_AXIS, Normalized(data.Get("direction", UP_AXIS))),
      _cone(data.Get("radial", false) ? Vec2(0) : Vec2(1, std::cos(glm::radians(data.Get("spread", 180.0f))))),
      _gravity(data.Get("gravity", 0.0f)),
      _drag(data.Get("drag", 0.0f)),
      _sprite(data.Get("sprite", ParticleSprite::Soft)),
      _size(data.Get("size", Vec2(1))),
      _angle(data.Get("angle", Vec2(0, 360))),
      _spin(data.Get("spin", Vec2(0))),
      _stretch(data.Get("stretch", 0.0f)),
      _flat(data.Get("flat", false)) {
    // A new key must be added here as well as where it is read.
    data.AllowOnly({"burst", "rate",      "perUnit", "delay",  "local",   "life",  "speed",  "radius", "at",
                    "box",   "direction", "radial",  "spread", "gravity", "drag",  "sprite", "mesh",   "size",
                    "angle", "spin",      "stretch", "flat",   "grow",    "alpha", "color",  "colors"});
    if (const Data* mesh = data.Find("mesh")) _model = Model::Read(*mesh);
    if (const Data* grow = data.Find("grow")) _growth = ReadOneOrMore<float>(*grow);
    if (const Data* alpha = data.Find("alpha")) _opacity = ReadOneOrMore<float>(*alpha);
    _picksOnePaint = data.Find("colors");
    // When both are given, "colors" wins. It gives each particle one paint for life, while "color"
    // is run through as the particle ages.
    if (const Data* colors = data.Find(_picksOnePaint ? "colors" : "color")) _paints = Palette().ReadAll(*colors);
}

void Emitter::Draw(DrawList& list, const Origin& origin, std::uint32_t seed, float share, float age) const {
    Noise noise(seed);
    const float life = noise.Between(_life);
    // ParticleSystem keeps a birth for the longest possible life, so particles with a shorter one
    // end here. It also keeps `progress` below 1.
    if (age >= life) return;
    const float progress = age / life;

    const float along = noise.Between(_cone);
    // A burst of 8 stands 45 degrees apart, with the noise scaled by 22.5, half a gap.
    const float around = 2 * PI * share + noise.Signed() * PI / static_cast<float>(std::max(_burst, 1));
    // Makes the heading one unit long: 0.6 along leaves 0.8 across.
    const Vec2 across = Vec2(std::cos(around), std::sin(around)) * std::sqrt(std::max(1 - along * along, 0.0f));
    const Vec3 heading = _aim * Vec3(across, along);
    // The box and the offset follow the effect's axes; only the heading is turned by `_aim`.
    const Vec3 scatter = noise.InCube() * _box / 2.0f;
    const Vec3 start = _offset + scatter + heading * noise.Between(_radius);
    const Vec3 launch = origin.rotation * heading * noise.Between(_speed);

    // The exact motion under drag and gravity.
    const float slowed = std::exp(-_drag * age);
    // The launch speed decays with drag; this is its sum over time, and `fallen` is the sum of
    // this one. With drag 2 at age 1 they are about 0.43 and 0.28. Without drag the formulas would
    // divide by zero, so the plain ones stand in.
    const float coasted = _drag > 0 ? (1 - slowed) / _drag : age;
    const float fallen = _drag > 0 ? (age - coasted) / _drag : age * age / 2;
    const Vec3 pull = -UP_AXIS * _gravity;

    const float spun = noise.Between(_spin) * age;
    // Gravity is not turned with the origin, so particles fall along the world's down. The
    // velocity leaves out the scale, as DrawSprite needs only its direction.
    const Particle particle{
        .position = origin.position + (origin.rotation * start + launch * coasted + pull * fallen) * origin.scale,
        .velocity = launch * slowed + pull * coasted,
        .size = noise.Between(_size) * SampleGradient(_growth, progress) * origin.scale,
        .angle = glm::radians(noise.Between(_angle) + spun),
        .paint = PaintAt(progress, seed)};
    if (_model) {
        DrawMesh(list, particle, noise.InCube());
    } else {
        DrawSprite(list, particle);
    }
}

Paint Emitter::PaintAt(float progress, std::uint32_t seed) const {
    Paint paint = _picksOnePaint ? _paints[seed % _paints.size()] : Paint::Along(_paints, progress);
    paint.color.a *= SampleGradient(_opacity, progress);
    return paint;
}

void Emitter::DrawSprite(DrawList& list, const Particle& particle) const {
    const View& view = list.GetView();
    const Vec3 right = _flat ? RIGHT_AXIS : view.Right();
    const Vec3 up = _flat ? FORWARD_AXIS : view.Up();
    Vec2 turn(std::cos(particle.angle), std::sin(particle.angle));
    float length = 1;
    if (_stretch > 0 && particle.velocity != Vec3(0)) {
        const Vec3 heading = Normalized(particle.velocity);
        // The part of the heading that shows in the sprite's plane. Its length fades the stretch:
        // at 0.5, a stretch of 3 becomes 2.
        const Vec2 seen(glm::dot(heading, right), glm::dot(heading, up));
        turn = Normalized(seen);
        length = glm::mix(1.0f, _stretch, glm::length(seen));
    }

    // Sliding a sprite towards the eye, smaller to match, keeps the ground and the boss from slicing through it.
    const Vec3 fromEye = particle.position - view.position;
    // A sprite of size 2 seen from 10 units away gets 0.9: it is drawn 9 units away at 0.9 of its
    // size, and so looks as large as before. The floor of 0.5 stops a close one from reaching the
    // eye.
    const float nearer = _flat ? 1 : std::max(1 - particle.size * 0.5f / glm::length(fromEye), 0.5f);
    const float half = particle.size * nearer / 2;
    list.AddSprite(_sprite, view.position + fromEye * nearer, (right * turn.x + up * turn.y) * half * length,
                   (up * turn.x - right * turn.y) * half, particle.paint.color, particle.paint.glow);
}

void Emitter::DrawMesh(DrawList& list, const Particle& particle, Vec3 spinAxis) const {
    const Mat4 turned =
        glm::rotate(glm::translate(Mat4(1), particle.position), particle.angle, _flat ? UP_AXIS : spinAxis);
    list.AddMesh(_model->joints.front().mesh, glm::scale(turned, Vec3(particle.size)),
                 {.tint = particle.paint.color, .glow = particle.paint.glow, .castsShadow = false});
}
