/*
 * Checks small helpers for scene objects: singletons, searches by name, tweens, rotations, a
 * pursuit formula and the grid spawner. Tests on the SceneHelpers fixture have a running engine
 * whose frames they advance themselves, while the Geometry tests are pure arithmetic and need
 * none.
 */
#include "foundation/scene/MathfHelper.h"
#include "foundation/scene/SceneExtensions.h"
#include "foundation/scene/Singleton.h"
#include "foundation/scene/TransformExtensions.h"
#include "foundation/scene/Tween.h"
#include "foundation/scene/VectorExtensions.h"
#include "support/EngineTest.h"

using SceneHelpers = EngineTest;

namespace {
// Instance gives null until a component of this class has been added to some object.
class Placed : public Singleton<Placed> {};
// Instance makes the component, and an object to hold it, when there is none yet.
class SelfMade : public LazySingleton<SelfMade> {};
}  // namespace

TEST_F(SceneHelpers, SingletonsAreFoundOrMadeOnceEachRun) {
    EXPECT_EQ(Placed::Instance(), nullptr);
    const Placed* placed = SceneObject::Create("holder")->AddComponent<Placed>();
    EXPECT_EQ(Placed::Instance(), placed);

    const Ref<SelfMade> first = SelfMade::Instance();
    EXPECT_EQ(SelfMade::Instance(), first);
    EXPECT_EQ(first->Object()->Name(), "SelfMade (singleton)");
    RestartEngine();
    // A restart empties even the Ref held here. Instance must forget the old Placed as well, and
    // make a new SelfMade instead of handing out the lost one.
    EXPECT_TRUE(!first && !Placed::Instance() && SelfMade::Instance());
}

TEST_F(SceneHelpers, TheTwoSearchesGoInDifferentOrders) {
    // There are two objects called X: one inside A, which comes first, and one directly under the
    // root. FindRecursive goes down into A before it looks at A's siblings; GetChildRecursive
    // prefers the root's own child.
    SceneObject* root = Instantiate("children: {A: {children: {X: }}, X: , Big Boss (2): }");
    EXPECT_EQ(Extensions::FindRecursive(root, "X"), root->Find("A/X"));
    EXPECT_EQ(TransformExtensions::GetChildRecursive(root, "X"), root->Find("X"));
    // Both the spaces and the copy number go: "Big Boss (2)" becomes "BigBoss".
    TransformExtensions::ClearName(root->Children().back());
    EXPECT_EQ(root->Children().back()->Name(), "BigBoss");
}

TEST_F(SceneHelpers, RunTweenReportsEachFrameAndThenOne) {
    std::vector<float> progress;
    const Tracked owner;
    engine->Tick(0.25);
    StartRoutine(&owner, Tween::RunTween(1, [&](float t) { progress.push_back(t); }));
    // Six frames are more than the tween needs, so a second report of 1 after the end would show
    // up.
    for (int i = 0; i < 6; ++i) engine->Tick(0.25);
    EXPECT_THAT(progress, testing::ElementsAre(0, 0.25, 0.5, 0.75, 1));
}

TEST(Geometry, TurnsGoZThenXThenYInALeftHandedWorld) {
    EXPECT_TRUE(Approximately(VectorExtensions::RotateY(FORWARD_AXIS, 90), RIGHT_AXIS));
    // Turning about z takes right to up, about x takes up to forward, and about y takes forward
    // back to right. Another order of turns would end elsewhere.
    EXPECT_TRUE(Approximately(VectorExtensions::RotateXYZ(RIGHT_AXIS, 90, 90, 90), RIGHT_AXIS));
    // Straight up and straight down are the special cases: they are parallel to the usual up
    // vector, so a cross product with it gives no side axis.
    for (const Vec3 direction : {Vec3(0.6f, 0, -0.8f), UP_AXIS, -UP_AXIS})
        EXPECT_TRUE(Approximately(LookRotation(direction) * FORWARD_AXIS, direction));
}

TEST(Geometry, AChaserMeetsOnlyATargetThatItCanCatch) {
    // The target is 10 ahead and flees at 1 while the chaser does 3, so the gap closes at 2 a
    // second: 10 / 2 = 5. With the speeds swapped the gap only grows, and -1 stands for no
    // meeting.
    EXPECT_FLOAT_EQ(MathfHelper::TimeForCatchUpToThePoint({{10, 0, 0}, RIGHT_AXIS, 1, {0, 0, 0}, 3}), 5);
    EXPECT_EQ(MathfHelper::TimeForCatchUpToThePoint({{10, 0, 0}, RIGHT_AXIS, 3, {0, 0, 0}, 1}), -1);
}

TEST_F(SceneHelpers, TheSpawnerLaysOneCopyOnEachPointOfItsGridInRowsOfDepth) {
    // The template's own position is far off the grid, so it would show if the spawner failed to
    // replace it.
    contentDirectory.Write("T/Post.yaml", "position: [9, 9, 9]");
    const auto spawned = [&](std::string_view grid) {
        SceneObject* root = Instantiate(fmt::format("components: {{SpawnManager: {{template: T/Post, {}}}}}", grid));
        // The copies appear once frames have run, so the children are read after that.
        RunFrames();
        std::vector<Vec3> points;
        for (const SceneObject* child : root->Children()) points.push_back(child->Position());
        return points;
    };
    // Points lie one unit apart starting at zero, and z runs through its values before x moves on.
    EXPECT_THAT(spawned("gridWidth: 2, gridHeight: 2"),
                testing::ElementsAre(Vec3(0, 0, 0), Vec3(0, 0, 1), Vec3(1, 0, 0), Vec3(1, 0, 1)));
    EXPECT_TRUE(spawned("gridWidth: 0, gridHeight: 3").empty());
    EXPECT_TRUE(spawned("gridWidth: 3, gridHeight: 0").empty());
}
