/*
 * Runs a small model through its clips and checks poses, state changes and messages. The YAML
 * gives each clip its conditions: a flag, a trigger with a number, or a call to Play by name. The
 * body hangs below an owner whose MessageLog hears the clips' events, which shows that they travel
 * up to ancestors.
 */
#include "engine/render/animation/Animator.h"

#include "support/EngineTest.h"

using namespace testing;

namespace {
struct MessageLog : Component {
    std::vector<std::string> messages;
    void OnMessage(std::string_view message) override { messages.emplace_back(message); }
};
}  // namespace

class AnimatorTest : public EngineTest {
protected:
    // These members are built in the order written, and each needs the one before it.
    SceneObject* owner = SceneObject::Create("Owner");
    MessageLog* heard = owner->AddComponent<MessageLog>();
    SceneObject* body = Instantiate(R"(
model:
  parts: [{joint: Arm, at: [1, 2, 0], mirror: x}, {joint: Pod}]
  clips:
    idle: {loop: true}
    walk: {while: Walking, loop: true, length: 0.5, events: {0.25: Step}}
    reach: {length: 1, next: idle, tracks: {Arm: {position: {0: 0, 1 linear: [2, 0, 0]}}, Pod: {active: false}}, events: {1: Done}}
    jab: {state: Attacks, trigger: Attack, if: {Index: 0}, length: 1, next: idle}
    kick: {state: Attacks, trigger: Attack, if: {Index: 1}, length: 2, next: idle}
    die: {trigger: Die, length: 0.2})",
                                    owner);
    Animator* animator = body->GetComponent<Animator>();
};

TEST_F(AnimatorTest, AClipMovesBothSidesFromRestTellsAncestorsOnceAndThenLetsGo) {
    animator->Play("reach");
    RunSeconds(0.5);
    // Tracks add to the rest pose: halfway to 2 is 1, plus the 1 where the arm rests. The mirrored
    // arm does the same with x negated.
    EXPECT_NEAR(body->Find("ArmR")->LocalPosition().x, 2, 0.05f);
    EXPECT_NEAR(body->Find("ArmL")->LocalPosition().x, -2, 0.05f);
    EXPECT_FALSE(body->Find("Pod")->IsActiveSelf());

    RunSeconds(1);
    EXPECT_THAT(heard->messages, ElementsAre("Done"));
    EXPECT_EQ(body->Find("ArmR")->LocalPosition(), Vec3(1, 2, 0));
    EXPECT_TRUE(body->Find("Pod")->IsActiveSelf());
    // Idle has no track for the arm, so the animator must leave it to other code.
    body->Find("ArmR")->SetLocalPosition(Vec3(7));
    RunFrames();
    EXPECT_EQ(body->Find("ArmR")->LocalPosition(), Vec3(7));
}

TEST_F(AnimatorTest, TriggersNumbersAndFlagsPickTheClip) {
    animator->SetInteger("Index", 1);
    animator->SetTrigger("Attack");
    // With Index at 1 this is the kick, which lasts 2 seconds; the jab would be back in idle by
    // now.
    RunSeconds(1.5);
    EXPECT_EQ(animator->CurrentState(), "Attacks");
    animator->SetBool("Walking", true);
    // Walking waits for the kick to end, which leaves about a second of it: two loops of 0.5, each
    // with its step at 0.25.
    RunSeconds(1.5);
    EXPECT_THAT(heard->messages, ElementsAre("Step", "Step"));
    animator->SetBool("Walking", false);
    RunFrames();
    EXPECT_EQ(animator->CurrentState(), "idle");

    animator->SetBool("Walking", true);
    animator->SetTrigger("Die");
    RunSeconds(1);
    // Die has no next clip, so it holds after its 0.2 seconds even though Walking is still set.
    EXPECT_EQ(animator->CurrentState(), "die");
}

TEST_F(AnimatorTest, SwitchingOffInMidClipLeavesTheRestPoseForTheNextUse) {
    animator->Play("reach");
    RunSeconds(0.5);
    body->SetActive(false);
    body->SetActive(true);
    RunSeconds(1);
    EXPECT_EQ(body->Find("ArmR")->LocalPosition(), Vec3(1, 2, 0));
    // The clip is dropped, not resumed, so its closing event never comes.
    EXPECT_THAT(heard->messages, IsEmpty());

    // An unknown clip is logged by name rather than thrown.
    animator->Play("fly");
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("\"fly\"")));
}
