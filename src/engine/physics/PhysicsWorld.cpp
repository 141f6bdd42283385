/*
 * Keeps a Bullet body for each registered collider and uses it for raycasts, trigger tests and the
 * solver. Place brings an entry level with its object's matrix, and all three call it before they
 * use a body's pose or bounds. Each physics phase runs Step: Simulate feeds velocities in, steps
 * the solver and moves objects after their bodies, then RaiseTriggers tests pairs at the new
 * positions. Only the solver needs a body to be in the Bullet world; raycasts and touch tests
 * address it directly.
 */
#include "engine/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>

#include "engine/physics/Rigidbody.h"
#include "engine/platform/EngineLog.h"
#include "engine/platform/Frame.h"
#include "engine/platform/RunScoped.h"

namespace {
constexpr float GRAVITY = 9.81f;
// Objects are scaled to nothing all the time, and the solver cannot take that.
constexpr float SMALLEST_HALF_SIZE = 1e-3f;

btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}

Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}

// Bullet's capsule height leaves out the round ends: with half.x = 0.5 and half.y = 1 the radius
// is 0.5 and the height 2 * (1 - 0.5) = 1, which makes 2 in all.
std::unique_ptr<btCollisionShape> MakeShape(const Volume& volume) {
    const Vec3 half = glm::max(volume.halfSize, SMALLEST_HALF_SIZE);
    switch (volume.kind) {
        case Volume::Kind::Box: return std::make_unique<btBoxShape>(ToBullet(half));
        case Volume::Kind::Sphere: return std::make_unique<btSphereShape>(half.x);
        default: return std::make_unique<btCapsuleShape>(half.x, 2 * (half.y - half.x));
    }
}

// The distances at which the ray enters and leaves the bounds. Casting only that stretch keeps far hits precise.
std::optional<std::pair<float, float>> Clip(const Ray& ray, const Bounds& bounds, float maxDistance) {
    constexpr float MARGIN = 0.1f;
    // Narrowed axis by axis. For bounds from 10 to 12 on x and a ray from 0 along +x, the margin
    // makes the stretch 9.9 to 12.1. Starting at 0 leaves out whatever lies behind the origin.
    float enter = 0, leave = maxDistance;
    for (int axis = 0; axis < 3; ++axis) {
        const float low = bounds.min[axis] - MARGIN - ray.origin[axis];
        const float high = bounds.max[axis] + MARGIN - ray.origin[axis];
        const float speed = ray.direction[axis];
        if (speed != 0) {
            // A negative speed swaps the face that comes first, hence the min and max. RaycastAll
            // lets no zero direction through, so some axis gets here and even an unlimited ray has
            // a finite end.
            enter = std::max(enter, std::min(low / speed, high / speed));
            leave = std::min(leave, std::max(low / speed, high / speed));
        } else if (low > 0 || high < 0) {
            // The ray runs parallel to these two faces and outside them, so it can never enter.
            return {};
        }
    }
    if (enter >= leave) return {};
    return std::pair(enter, leave);
}

struct TouchTest : btCollisionWorld::ContactResultCallback {
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        // Bullet may also report points that are merely close, with a positive distance; those do
        // not count as touching.
        touching |= point.getDistance() <= 0;
        return 0;
    }
    bool touching = false;
};
}  // namespace

struct PhysicsWorld::Backend {
    // The game has a handful of contacts at a time; the default pools would take megabytes.
    static btDefaultCollisionConstructionInfo SmallPools() {
        btDefaultCollisionConstructionInfo info;
        info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 128;
        return info;
    }

    // The world keeps pointers to the other members, so it is declared last: built after them and
    // destroyed before them.
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

// A collider, its body and what was last worked out for them. The Bullet world holds a bare
// pointer to the body, and the body one to `shape`, so the destructor leaves the solver before
// either goes.
struct PhysicsWorld::Entry {
    Entry(Collider& collider, btDynamicsWorld& world) : collider(&collider), world(world) {}
    ~Entry() { LeaveSolver(); }

    // Catches up with the object. True when that had moved.
    bool Place() {
        const Mat4& now = collider->Object()->LocalToWorld();
        // An empty `placedAt`, as at the start or after Invalidate, equals no matrix and so forces
        // the work below.
        if (placedAt == now) return false;
        placedAt = now;
        // Stays set until RaiseTriggers clears it, so a raycast that places the collider first
        // does not hide the move from the triggers.
        moved = true;

        const Volume volume = collider->GetVolume();
        bounds = volume.GetBounds();
        // Moving or turning keeps the shape. A new size replaces it, and leaving the solver
        // empties `solverMass`, so that the next JoinSolver works out the inertia afresh.
        if (!shape || !Approximately(volume.halfSize, halfSize)) {
            LeaveSolver();
            halfSize = volume.halfSize;
            shape = MakeShape(volume);
            body.setCollisionShape(shape.get());
        }
        const Quat turn = volume.rotation;
        body.setWorldTransform(btTransform(btQuaternion(turn.x, turn.y, turn.z, turn.w), ToBullet(volume.center)));
        return true;
    }

    // A mass of 0 makes it an obstacle.
    void JoinSolver(float mass) {
        if (solverMass == mass) return;
        // Bullet sorts bodies into static and moving ones as they are added, so a change of mass
        // means taking the body out and adding it again.
        LeaveSolver();
        btVector3 inertia(0, 0, 0);
        if (mass > 0) shape->calculateLocalInertia(mass, inertia);
        body.setMassProps(mass, inertia);
        // The mass properties hold the inertia in the body's own axes; this turns it into world
        // space for the current rotation.
        body.updateInertiaTensor();
        // Bullet puts a static body to sleep on adding it, so an obstacle that gains a mass has to
        // be woken.
        body.forceActivationState(ACTIVE_TAG);
        body.setDamping(0, 0.3f);
        world.addRigidBody(&body);
        solverMass = mass;
    }

    void LeaveSolver() {
        // The test is whether a mass was set, not its value, so an obstacle with mass 0 is removed
        // too.
        if (std::exchange(solverMass, std::nullopt)) world.removeRigidBody(&body);
    }

    // Moves the object to where the solver has put the body.
    void Follow() {
        SceneObject& object = *collider->Object();
        const btQuaternion turn = body.getWorldTransform().getRotation();
        object.SetRotation(Quat(turn.w(), turn.x(), turn.y(), turn.z()));
        // The body sits at the collider's centre, not at the object's origin. With a centre of (0,
        // 1, 0), no turn and unit scale, a body at (0, 5, 0) puts the object at (0, 4, 0). The
        // rotation is set first because the offset turns with it.
        const Vec3 offset = object.TransformPoint(collider->Center()) - object.Position();
        object.SetPosition(FromBullet(body.getWorldTransform().getOrigin()) - offset);
        // Records the new matrix, so that the next Simulate does not mistake the solver's own move
        // for a teleport.
        Place();
    }

    bool HasListener() {
        // Looked up once, then kept for the life of the entry.
        if (!hasListener) hasListener = collider->GetComponent<TriggerListener>() != nullptr;
        return *hasListener;
    }

    bool Touches(Entry& other) {
        // The cheap test goes first; the exact one runs only when the bounds overlap.
        if (!bounds.Intersects(other.bounds)) return false;
        TouchTest test;
        world.contactPairTest(&body, &other.body, test);
        return test.touching;
    }

    Collider* collider;
    btDynamicsWorld& world;
    std::unique_ptr<btCollisionShape> shape;
    btRigidBody body{0, nullptr, nullptr};
    std::optional<Mat4> placedAt;
    Vec3 halfSize{0};
    Bounds bounds;
    // Empty while the body is outside the solver, 0 while it is an obstacle there.
    std::optional<float> solverMass;
    std::optional<bool> hasListener;
    // Since the triggers were last tested.
    bool moved = true;
    std::vector<const Collider*> touching;
};

PhysicsWorld::PhysicsWorld() : _backend(std::make_unique<Backend>()) {
    OnFramePhase(FramePhase::Physics).Connect(this, &PhysicsWorld::Step);
}

// Defaulted here, where Backend and Entry are complete. The entries go before the backend, whose
// world their destructors still use.
PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return RunScoped<PhysicsWorld>();
}

void PhysicsWorld::Add(Collider& collider) {
    _entries.push_back(std::make_unique<Entry>(collider, _backend->world));
}

void PhysicsWorld::Remove(const Collider& collider) {
    std::erase_if(_entries, [&](const auto& entry) { return entry->collider == &collider; });
    // The other entries hold bare pointers to this collider. Dropping them also lets it raise a
    // new enter if it is added again.
    for (const auto& entry : _entries) std::erase(entry->touching, &collider);
}

void PhysicsWorld::Invalidate(const Collider& collider) {
    for (const auto& entry : _entries)
        if (entry->collider == &collider) entry->placedAt.reset();
}

void PhysicsWorld::SetSimulated(Rigidbody& body, bool simulated) {
    // Erasing first keeps a body from being listed twice, and makes switching off an unlisted one
    // harmless.
    std::erase(_simulated, &body);
    if (simulated) _simulated.push_back(&body);
}

std::vector<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, LayerMask layers, float maxDistance) {
    std::vector<RaycastHit> hits;
    for (const auto& entry : _entries) {
        if (!(layers & Layers::Mask(entry->collider->Object()->Layer()))) continue;
        entry->Place();
        const auto stretch = Clip(ray, entry->bounds, maxDistance);
        if (!stretch) continue;

        const auto [enter, leave] = *stretch;
        const btVector3 from = ToBullet(ray.At(enter)), to = ToBullet(ray.At(leave));
        const btQuaternion unturned = btQuaternion::getIdentity();
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btCollisionWorld::rayTestSingle(btTransform(unturned, from), btTransform(unturned, to), &entry->body,
                                        entry->shape.get(), entry->body.getWorldTransform(), result);
        if (!result.hasHit()) continue;
        // The fraction counts along the stretch, not the whole ray: halfway from 9.9 to 12.1 is a
        // distance of 11.
        const float distance = Lerp(enter, leave, result.m_closestHitFraction);
        hits.push_back({entry->collider, ray.At(distance), FromBullet(result.m_hitNormalWorld), distance});
    }
    return hits;
}

void PhysicsWorld::Step() {
    if (!_simulated.empty()) Simulate();
    RaiseTriggers();
}

void PhysicsWorld::Simulate() {
    std::vector<std::pair<Entry*, Rigidbody*>> awake;
    for (const auto& entry : _entries) {
        const bool teleported = entry->Place();
        // Collider and rigid body are paired by their object. A collider without a simulated body
        // joins with mass 0, as an obstacle.
        const auto found = std::ranges::find(_simulated, entry->collider->Object(), &Rigidbody::Object);
        Rigidbody* rigidbody = found == _simulated.end() ? nullptr : *found;
        btRigidBody& body = entry->body;

        entry->JoinSolver(rigidbody ? rigidbody->_mass : 0);
        const int flags = body.getCollisionFlags() & ~btCollisionObject::CF_NO_CONTACT_RESPONSE;
        body.setCollisionFlags(entry->collider->IsTrigger() ? flags | btCollisionObject::CF_NO_CONTACT_RESPONSE
                                                            : flags);
        if (!rigidbody) continue;

        const btVector3 velocity = ToBullet(rigidbody->_velocity), spin = ToBullet(rigidbody->_angularVelocity);
        // Unchanged velocities leave a sleeping body asleep; a teleport or a velocity set by game
        // code wakes it.
        if (teleported || velocity != body.getLinearVelocity() || spin != body.getAngularVelocity()) body.activate();
        body.setLinearVelocity(velocity);
        body.setAngularVelocity(spin);
        // Adding a body to the world gives it the world's gravity, so this has to follow
        // JoinSolver.
        body.setGravity({0, rigidbody->_useGravity ? -GRAVITY : 0, 0});
        if (body.isActive()) awake.emplace_back(entry.get(), rigidbody);
    }
    if (awake.empty()) return;

    // With 0 substeps Bullet takes a single step of exactly this length, without saving up time or
    // interpolating.
    _backend->world.stepSimulation(Time::FIXED_DELTA, 0);
    for (const auto& [entry, rigidbody] : awake) {
        entry->Follow();
        rigidbody->_velocity = FromBullet(entry->body.getLinearVelocity());
        rigidbody->_angularVelocity = FromBullet(entry->body.getAngularVelocity());
    }
}

void PhysicsWorld::RaiseTriggers() {
    // Returning here leaves the `moved` flags set, so the first test after a listener appears
    // still covers those colliders.
    if (std::ranges::none_of(_entries, &Entry::HasListener)) return;
    std::vector<Entry*> all, moved;
    all.reserve(_entries.size());
    for (const auto& entry : _entries) {
        entry->Place();
        all.push_back(entry.get());
        if (entry->moved) moved.push_back(entry.get());
    }

    // Collected first: a listener may switch any collider off.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> entered;
    for (Entry* entry : all) {
        if (!entry->HasListener()) continue;
        // A pair needs testing only if one side has moved: a moved entry is tested against all, a
        // still one against the moved ones.
        for (Entry* other : entry->moved ? all : moved) {
            const Collider* mine = entry->collider;
            Collider* theirs = other->collider;
            // This also rules out the entry itself. One trigger in the pair is enough, on either
            // side.
            if (mine->Object() == theirs->Object() || !(mine->IsTrigger() || theirs->IsTrigger())) continue;
            if (!entry->Touches(*other)) {
                // Forgetting a collider that has parted lets the next touch count as an entry;
                // while it stays listed, no further event is raised.
                std::erase(entry->touching, theirs);
            } else if (std::ranges::count(entry->touching, theirs) == 0) {
                entry->touching.push_back(theirs);
                entered.emplace_back(entry->collider, theirs);
            }
        }
    }
    // Cleared only after the whole loop, since each pair reads the flags of both its sides.
    for (Entry* entry : moved) entry->moved = false;

    for (const auto& [mine, other] : entered) {
        // Loops over a copy, because a listener may change the object's components.
        for (Component* component : std::vector(mine->Object()->Components())) {
            auto* listener = dynamic_cast<TriggerListener*>(component);
            // Checked before each call, as an earlier listener may have switched either collider
            // off.
            if (listener && mine->IsActiveAndEnabled() && other->IsActiveAndEnabled())
                Guarded("OnTriggerEnter", [listener, &touched = *other] { listener->OnTriggerEnter(touched); });
        }
    }
}
