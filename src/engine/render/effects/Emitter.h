// One kind of particle in an effect (see docs/models.md). A particle has no state: where it is and how it looks follow
// from its seed and its age, and are worked out only when it is drawn.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/render/draw/SpriteAtlas.h"
#include "engine/render/model/Mesh.h"

class Data;
class DrawList;
struct Model;

class Emitter {
public:
    // Where the effect stood when a particle was born.
    struct Origin {
        Vec3 position{0};
        Quat rotation = NO_ROTATION;
        float scale = 1;
    };

    explicit Emitter(const Data& data);

    int Burst() const { return _burst; }
    float Rate() const { return _rate; }
    float PerUnit() const { return _perUnit; }
    float Delay() const { return _delay; }
    float LongestLife() const { return std::max(_life.x, _life.y); }
    bool IsLocal() const { return _local; }

    // `share` spreads the particles of one burst evenly around the direction, from 0 to 1.
    void Draw(DrawList& list, const Origin& origin, std::uint32_t seed, float share, float age) const;

private:
    struct Particle {
        Vec3 position;
        Vec3 velocity;
        float size;
        float angle;
        Paint paint;
    };

    Paint PaintAt(float progress, std::uint32_t seed) const;
    void DrawSprite(DrawList& list, const Particle& particle) const;
    void DrawMesh(DrawList& list, const Particle& particle, Vec3 spinAxis) const;

    int _burst;
    float _rate;
    float _perUnit;
    float _delay;
    bool _local;

    Vec2 _life;
    Vec2 _speed;
    Vec2 _radius;
    Vec3 _offset;
    Vec3 _box;
    Quat _aim;
    // The cosines of the angles from the direction between which particles leave.
    Vec2 _cone;
    float _gravity;
    float _drag;

    ParticleSprite _sprite;
    std::shared_ptr<const Model> _model;
    Vec2 _size;
    Vec2 _angle;
    Vec2 _spin;
    float _stretch;
    bool _flat;
    std::vector<float> _growth{1};
    std::vector<float> _opacity{1};
    std::vector<Paint> _paints{Paint{}};
    bool _picksOnePaint = false;
};
