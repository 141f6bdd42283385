/*
 * Plays feedback steps on a child called Body and checks that it comes back to its rest, however
 * plays overlap or stop. Make builds a player from a YAML list of steps. Body rests at (1, 2, 3),
 * so a step that returned it to the origin would be caught.
 */
#include "engine/feedback/FeedbackPlayer.h"

#include "engine/feedback/MotionFeedbacks.h"
#include "support/EngineTest.h"

class FeedbackPlayerTest : public EngineTest {
protected:
    void Make(const std::string& steps) {
        player = Instantiate("{children: {Body: {position: [1, 2, 3]}}, components: {FeedbackPlayer: {steps: [" +
                             steps + "]}}}")
                     ->GetComponent<FeedbackPlayer>();
        body = player->Object()->Find("Body");
    }

    Ref<FeedbackPlayer> player;
    Ref<SceneObject> body;
};

TEST_F(FeedbackPlayerTest, OverlappingPlaysLeaveTheObjectWhereItRested) {
    Make(
        "{type: Position, target: Body, amount: [0, 1, 0]}, {type: Shake, target: Body, amount: 0.3, delay: 0.1},"
        "{type: Scale, target: Body, amount: 0.5}");
    // Each play begins while earlier ones still move the body. Taking the displaced pose for its
    // rest would make it drift, hence the exact comparison at the end.
    for (int hit = 0; hit < 20; ++hit) {
        player->Play();
        RunFrames(4);
    }
    EXPECT_GT(body->LocalScale().x, 1.3f);
    RunSeconds(1);
    EXPECT_EQ(body->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(body->LocalScale(), Vec3(1));
}

TEST_F(FeedbackPlayerTest, CodeAimsALabelledStepAndStopPutsItBack) {
    Make(
        "{type: Position, label: recoil, target: Body, curve: Linear}, {type: Activate, target: Body, active: false, "
        "delay: 2}");
    // A step is found by label and type together, so the right label with the wrong type gives
    // null.
    EXPECT_EQ(player->FindStep<RotationFeedback>("recoil"), nullptr);
    player->FindStep<PositionFeedback>("recoil")->SetAmount({0, 0, -1});
    // The strength of 2 doubles the amount: 3 - 2 = 1. The linear curve ends at full offset, which
    // stays until Stop removes it.
    player->Play(Vec3(0), 2);
    RunSeconds(1);
    EXPECT_EQ(body->LocalPosition(), Vec3(1, 2, 1));

    player->Stop();
    // Three seconds after Play, the activation due at 2 has not happened, so Stop also drops steps
    // that are still waiting.
    RunSeconds(2);
    EXPECT_EQ(body->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_TRUE(body->IsActiveSelf());
}

TEST_F(FeedbackPlayerTest, ATimedActivationUndoesItself) {
    Make("{type: Activate, target: Body, active: false, duration: 0.5}");
    player->Play();
    RunSeconds(0.4);
    // Played again at 0.4, the step now ends at 0.9: still off at 0.8, back on at 1.0. The second
    // play finds the body already off and must not take that for its rest.
    player->Play();
    RunSeconds(0.4);
    EXPECT_FALSE(body->IsActiveSelf());
    RunSeconds(0.2);
    EXPECT_TRUE(body->IsActiveSelf());
}

TEST_F(FeedbackPlayerTest, MistakesInAStepAreContentErrors) {
    // In turn: an unknown type, no type, a key that the step does not have, and a target that does
    // not exist.
    for (const char* step :
         {"{type: Wobble}", "{amount: 1}", "{type: Scale, size: 1}", "{type: Scale, target: Nobody}"})
        EXPECT_THROW(Make(step), ContentError) << step;
}
