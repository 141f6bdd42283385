/*
 * Checks ray queries, trigger reports and rigid bodies against shapes whose surfaces can be worked
 * out by hand. Queries are made directly after a change, so they must see objects where they are
 * now. Triggers and bodies are given frames to run, and TouchRecorder keeps the tags of what
 * entered, in order.
 */
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {
struct TouchRecorder : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        touched.push_back(other.Object()->Tag());
        // Switches its own object off from inside the callback, while the physics may have more
        // touches of the same step to report.
        if (vanishes) Object()->SetActive(false);
    }
    std::vector<std::string> touched;
    bool vanishes = false;
};

MATCHER_P(IsNear, point, "") {
    *result_listener << fmt::format("({}, {}, {})", arg.x, arg.y, arg.z);
    return glm::distance(arg, point) < 0.03f;
}

class PhysicsTest : public EngineTest {
protected:
    static SceneObject* Ground() {
        // One unit thick and centred at -0.5, so its top is at height 0.
        return Instantiate("{layer: Ground, components: {BoxCollider: {size: [400, 1, 400], center: [0, -0.5, 0]}}}");
    }
};
}  // namespace

TEST_F(PhysicsTest, RaysHitTheSurfaceOfEachShapeAsItIsPlacedAndScaled) {
    // The number is where the surface meets the z axis: radius 2.5 doubled by scale; half of the 6
    // that the turn lays along z; and for the capsule half of 8 plus its centre, which the turn
    // moves from y to z.
    const std::pair<const char*, float> cases[] = {
        {"{scale: 2, components: {SphereCollider: {radius: 2.5}}}", 5},
        {"{rotation: [0, 90, 0], components: {BoxCollider: {size: [6, 1, 1]}}}", 3},
        {"{rotation: [90, 0, 0], components: {CapsuleCollider: {height: 8, center: [0, 1, 0]}}}", 5}};
    for (const auto& [yaml, surface] : cases) {
        SCOPED_TRACE(yaml);
        SceneObject* object = Instantiate(yaml);
        // The direction has length 7 on purpose: the hit must not depend on it being normalised.
        const auto hit = Physics::Raycast({{0, 0, 900}, {0, 0, -7}});
        ASSERT_TRUE(hit);
        EXPECT_THAT(hit->point, IsNear(Vec3(0, 0, surface)));
        EXPECT_THAT(hit->normal, IsNear(FORWARD_AXIS));
        EXPECT_NEAR(hit->collider->GetBounds().max.z, surface, 1e-4);
        EXPECT_FALSE(Physics::Raycast({Vec3(0), FORWARD_AXIS})) << "from inside";
        // Clears the axis for the next shape.
        object->SetActive(false);
    }
}

TEST_F(PhysicsTest, RaysHeedLayersDistanceAndMovesWithinTheFrame) {
    Ground();
    SceneObject* ball = Instantiate("{position: [30, 2, 7], components: {SphereCollider: {isTrigger: true}}}");
    const Ray down{{30, 10, 7}, -UP_AXIS};
    // The ball is a trigger, yet rays hit it, and it comes before the ground below.
    EXPECT_EQ(Physics::Raycast(down).value().collider->Object(), ball);
    EXPECT_THAT(Physics::Raycast(down, Layers::Mask("Ground")).value().point, IsNear(Vec3(30, 0, 7)));
    // Seven units from height 10 end at 3, above the ball.
    EXPECT_FALSE(Physics::Raycast(down, Layers::ALL, 7));
    // Shifted by 0.45 both ways, the centre is about 0.64 from the ray, which now meets just the
    // ground. No frame runs in between.
    ball->SetPosition({30.45f, 2, 7.45f});
    EXPECT_EQ(Physics::RaycastAll(down).size(), 1u);
}

TEST_F(PhysicsTest, ATriggerReportsEachEntryOnce) {
    SceneObject* zone = Instantiate("components: {SphereCollider: {radius: 3, isTrigger: true}}");
    const auto* recorder = zone->AddComponent<TouchRecorder>();
    // About 4.2 from the centre, so outside the sphere of radius 3, although the boxes around the
    // two shapes overlap.
    SceneObject* runner = Instantiate("{tag: runner, position: [3, 0, 3], components: {CapsuleCollider: {}}}");
    // Gives the running total, so a number that stays the same means no new entry.
    const auto entriesAfter = [&](auto change) {
        change();
        RunFrames(3);
        return recorder->touched.size();
    };
    EXPECT_EQ(entriesAfter([] {}), 0u);
    // Growing the zone to radius 6 counts as an entry although the runner stood still. Moving
    // about inside adds none; leaving and coming back does.
    EXPECT_EQ(entriesAfter([&] { zone->SetLocalScale(Vec3(2)); }), 1u);
    EXPECT_EQ(entriesAfter([&] { runner->SetPosition(Vec3(0)); }), 1u);
    EXPECT_EQ(entriesAfter([&] { runner->SetPosition(Vec3(20)); }), 1u);
    EXPECT_EQ(entriesAfter([&] { runner->SetPosition(Vec3(1)); }), 2u);
    // Off and on again between two steps is a fresh entry, even though no step saw the runner
    // absent.
    EXPECT_EQ(entriesAfter([&] { runner->SetActive(false), runner->SetActive(true); }), 3u) << "reused from a pool";
}

TEST_F(PhysicsTest, ABulletThatVanishesOnItsFirstTouchHitsOnlyOnce) {
    Instantiate("{tag: first, components: {BoxCollider: {}}}");
    Instantiate("{tag: second, components: {BoxCollider: {}}}");
    // It overlaps both boxes from the start, so both touches are due in the same step and the
    // second has to be dropped.
    auto* bullet =
        Instantiate("components: {BoxCollider: {size: 0.2, isTrigger: true}}")->AddComponent<TouchRecorder>();
    bullet->vanishes = true;
    RunFrames(3);
    EXPECT_THAT(bullet->touched, ElementsAre("first"));
}

TEST_F(PhysicsTest, ABodyStaysWhileKinematicThenIsThrownAndComesToRestOnTheGround) {
    Ground();
    SceneObject* crate = Instantiate(
        "{position: [0, 3, 0], components: {BoxCollider: {center: [0, 0.5, 0]}, Rigidbody: {isKinematic: true}}}");
    auto* body = crate->GetComponent<Rigidbody>();
    // A kinematic body must discard the push, not store it: kept until later, it would carry the
    // crate towards negative x and fail the check on rest.x.
    body->AddForce({-50, 0, 0}, ForceMode::VelocityChange);
    RunSeconds(1);
    EXPECT_EQ(crate->Position(), Vec3(0, 3, 0));

    body->SetKinematic(false);
    body->AddForce({4, 0, 0}, ForceMode::VelocityChange);
    body->AddTorque({3600, 0, 0});
    RunSeconds(10);
    // The collider's centre is 0.5 above the object's origin, and after tumbling the origin may be
    // on any side. The centre of the bounds is at 0.5 whichever face is down.
    const Vec3 rest = crate->GetComponent<Collider>()->GetBounds().Center();
    EXPECT_GT(rest.x, 2);
    EXPECT_NEAR(rest.y, 0.5, 0.05);
    // Exactly zero, so the body has gone to sleep and is not merely slow.
    EXPECT_EQ(body->Velocity(), Vec3(0));

    body->AddForce({0, 5, 0}, ForceMode::Impulse);
    RunSeconds(0.4);
    EXPECT_GT(crate->GetComponent<Collider>()->GetBounds().Center().y, 1.4f) << "woken by a push";
}
