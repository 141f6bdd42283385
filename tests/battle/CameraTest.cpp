/*
 * Drives the static camera manager inside a running engine and judges it by where world points
 * land on the screen and how far the camera object has moved. The fixture activates one camera and
 * aims it at an object at x 0, with a second object waiting at x 300. Tests then change a target,
 * a camera or the screen size, let frames run, and compare.
 */
#include "battle/BattleComponents.h"
#include "battle/camera/CameraManager.h"
#include "battle/camera/rig/CameraTargetFollower.h"
#include "engine/render/Camera.h"
#include "support/EngineTest.h"
#include "support/FailureOf.h"

namespace {

class CameraTest : public EngineTest {
protected:
    CameraTest() {
        RegisterBattleComponents();
        CameraManager::Init();
        CameraManager::Activate(CameraTypeEnum::MERGING);
        CameraManager::SetTarget(here);
        there->SetPosition({300, 0, 0});
    }

    static Vec2 OnScreen(Vec3 point) { return CameraManager::Main()->WorldToViewportPoint(point); }
    static bool ShowsAt(Vec3 point, Vec2 viewport) { return glm::distance(OnScreen(point), viewport) < 1e-3f; }

    SceneObject* here = SceneObject::Create("Here");
    SceneObject* there = SceneObject::Create("There");
};

TEST_F(CameraTest, FramesItsTargetAndFliesToAnother) {
    EXPECT_TRUE(ShowsAt(here->Position(), {0.5f, 0.5f}));
    // Screen Y counts down from the top while viewport Y counts up from the bottom, so 0.35 shows
    // the target at 1 - 0.35 = 0.65.
    CameraManager::SetScreenY(0.35f);
    RunSeconds(0.5);
    EXPECT_TRUE(ShowsAt(here->Position(), {0.5f, 0.65f}));

    // A change of height that is still under way when the next one comes must not disturb the
    // final framing.
    CameraManager::SetScreenY(0.2f);
    RunSeconds(0.1);
    CameraManager::SetScreenY(0.5f);
    CameraManager::SetTarget(there, Ease::InOutCubic, 1);
    RunSeconds(0.5);
    // Halfway through the second the eased target is at 150. The curve is steepest there, at 900
    // units a second, so a sixtieth of a second already makes 15 units and the tolerance has to be
    // wide.
    EXPECT_NEAR(CameraManager::GetTarget()->Position().x, 150, 20);
    RunSeconds(0.6);
    // The flight is over by now, so the camera must follow the object itself and not the place it
    // had when the flight began.
    there->SetPosition({310, 0, 0});
    RunSeconds(0.1);
    EXPECT_TRUE(ShowsAt(there->Position(), {0.5f, 0.5f}));

    CameraManager::SetTarget({here, there}, {}, Ease::Unset, 0);
    // Two targets are framed at their middle, (0 + 310) / 2 = 155, and with a duration of 0 no
    // frame has to run first.
    EXPECT_TRUE(ShowsAt({155, 0, 0}, {0.5f, 0.5f}));
    EXPECT_EQ(FailureOf([&] {
                  CameraManager::SetTarget({here, there}, {{1, 1}}, Ease::Unset, 0);
              }),
              "Parameters array length less then elements count");
}

TEST_F(CameraTest, BlendsBetweenViewsWhileTheGameIsPaused) {
    RunFrames(2);
    int changes = 0, blendsEnded = 0;
    CameraManager::Init();
    // Connected after the fixture's own activation, so only the switch below is counted.
    CameraManager::OnCameraChanged().Connect(here, [&] { ++changes; });
    CameraManager::OnCameraBlendEnded().Connect(here, [&] { ++blendsEnded; });
    const Vec3 start = CameraManager::Main()->Object()->Position();

    // With game time stopped, the blend can only finish if it runs on unscaled time.
    Time::SetScale(0);
    CameraManager::Activate(CameraTypeEnum::FIFTH_GRADE);
    RunFrames(2);
    EXPECT_LT(glm::distance(CameraManager::Main()->Object()->Position(), start), 1);
    EXPECT_EQ(blendsEnded, 0);
    RunSeconds(3);
    EXPECT_GT(glm::distance(CameraManager::Main()->Object()->Position(), start), 5);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(blendsEnded, 1);
}

TEST_F(CameraTest, ASlimScreenKeepsTheWidthInViewAndAStoutOneTheHeight) {
    const Vec3 side{5, 0, 0}, top{0, 5, 0};
    const Vec2 reference{OnScreen(side).x, OnScreen(top).y};
    // Both sizes are narrower than 720 by 960: 540 / 1200 = 0.45 against 0.75. Here the horizontal
    // place of a point must hold, and on the wider screen the vertical one.
    for (const int height : {1200, 1260}) {
        engine->SetScreenSize(540, height);
        RunFrames(2);
        EXPECT_NEAR(OnScreen(side).x, reference.x, 1e-3);
    }
    engine->SetScreenSize(720, 960);
    RunFrames(2);
    EXPECT_NEAR(OnScreen(top).y, reference.y, 1e-3);
}

}  // namespace
