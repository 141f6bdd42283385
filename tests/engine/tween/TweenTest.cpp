/*
 * Checks easing formulas and keyed curves as plain functions, then runs tweens on a scene object
 * in simulated time. The tween tests share a fixture with one object and a list of notes that
 * callbacks append to. RunSeconds or a single Tick moves time on, and the linear moves let the
 * expected position be worked out from the elapsed share of the duration.
 */
#include "engine/tween/Curve.h"
#include "engine/tween/Tweens.h"
#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

TEST(Ease, MatchesThePublishedEquations) {
    // InExpo needs an exact 0 at the start: the bare formula gives 2^-10, about 0.001, which is
    // outside the tolerance. Unset follows OutQuad here, 1 - 0.5 * 0.5.
    const std::tuple<Ease, float, float> cases[] = {{Ease::Unset, 0.5f, 0.75f},
                                                    {Ease::Linear, 0.3f, 0.3f},
                                                    {Ease::InQuad, 0.5f, 0.25f},
                                                    {Ease::OutCubic, 0.5f, 0.875f},
                                                    {Ease::InOutCubic, 0.25f, 0.0625f},
                                                    {Ease::InOutCubic, 0.75f, 0.9375f},
                                                    {Ease::InCirc, 0.6f, 0.2f},
                                                    {Ease::OutBack, 0.5f, 1.0877f},
                                                    {Ease::OutBounce, 0.5f, 0.765625f},
                                                    {Ease::OutElastic, 0.1f, 1.25f},
                                                    {Ease::InExpo, 0, 0},
                                                    {Ease::InOutBounce, 2, 1}};
    for (const auto& [ease, t, expected] : cases) EXPECT_NEAR(Eased(ease, t), expected, 1e-4) << EnumName(ease);
}

TEST(Curve, PassesThroughItsKeysWithoutOvershoot) {
    const auto parse = [](const char* yaml) { return Curve::FromData(Data::Parse(yaml, "curve.yaml")); };
    // An ease named in a key shapes the stretch that ends there: 0.75 is halfway from 0.5 to 1, so
    // InQuad gives 1 - 0.5 * 0.5 = 0.75. Past the last key its value holds.
    const Curve curve = parse("[[0, 0], [0.1, 0.9], [0.5, 1], [1, 0, InQuad]]");
    EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 0.9f);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.75f), 0.75f);
    EXPECT_EQ(curve.Evaluate(7), 0);
    for (float t = 0; t < 0.48f; t += 0.01f) EXPECT_LT(curve.Evaluate(t), curve.Evaluate(t + 0.01f)) << t;

    EXPECT_FLOAT_EQ(parse("InQuad").Evaluate(0.5f), 0.25f);
    for (const char* bad : {"[]", "[[0]]", "[[1, 0], [1, 1]]", "Wobbly"}) EXPECT_THROW(parse(bad), ContentError) << bad;
}

class TweenTest : public EngineTest {
protected:
    float X() const { return object->Position().x; }
    TweenHandle MoveX(float x, float duration) { return Tweens::Move(object, {x, 0, 0}, duration, Ease::Linear); }
    auto Note(std::string note) {
        return [this, note] { notes.push_back(note); };
    }

    Ref<SceneObject> object = SceneObject::Create("Thing");
    std::vector<std::string> notes;
};

TEST_F(TweenTest, StartsFromWhereTheObjectIsAfterTheDelayAndCanBeAwaited) {
    const auto await = [](TweenHandle tween, std::function<void()> then) -> Routine {
        co_await tween;
        then();
    };
    StartRoutine(object, await(MoveX(10, 1).SetDelay(0.5f).OnComplete(Note("complete")), Note("resumed")));
    RunSeconds(0.25);
    object->SetPosition({6, 0, 0});
    // One second will have passed, half of it delay, so the move is half done: 6 + (10 - 6) * 0.5
    // = 8. A start taken when the tween was made would give 5.
    RunSeconds(0.75);
    EXPECT_NEAR(X(), 8, 1e-3);
    EXPECT_TRUE(notes.empty());
    RunSeconds(0.6);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("complete", "resumed"));
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStandsStill) {
    Time::SetScale(0);
    MoveX(10, 1);
    Tweens::Scale(object, 3, 1).SetUnscaled();
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_EQ(object->LocalScale(), Vec3(3));
}

TEST_F(TweenTest, ASequenceRunsInOrderEvenInsideOneLongFrame) {
    const auto noteX = [this] { notes.push_back(fmt::format("{}", X())); };
    // The callbacks fall at 0 and 0.02, the joined delay ends at 0.01 beside the move, and the
    // interval lasts until 0.04. The tick of 0.09 leaves 0.05 for the last move, which starts from
    // 4: 4 + 4 * 0.05 = 4.2.
    Tweens::NewSequence(object)
        .AppendCallback(noteX)
        .Append(MoveX(4, 0.02f))
        .Join(Tweens::Delay(object, 0.01f, Note("joined")))
        .AppendCallback(noteX)
        .AppendInterval(0.02f)
        .Append(MoveX(8, 1));
    engine->Tick(0.09);
    EXPECT_THAT(notes, ElementsAre("0", "joined", "4"));
    EXPECT_NEAR(X(), 4.2, 1e-3);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    const TweenHandle yoyo = MoveX(10, 1).SetLoops(2, LoopType::Yoyo);
    Tweens::NewSequence(object).AppendInterval(0.5f).AppendCallback(Note("lap")).SetLoops(TweenHandle::FOREVER);
    // At 1.25 the way back is a quarter done, so 10 has fallen to 7.5. By 2.25 laps have ended at
    // 0.5, 1, 1.5 and 2, which makes four notes.
    RunSeconds(1.25);
    EXPECT_NEAR(X(), 7.5, 1e-3);
    RunSeconds(1);
    EXPECT_EQ(X(), 0);
    EXPECT_FALSE(yoyo.IsActive());
    EXPECT_EQ(notes.size(), 4u);
}

TEST_F(TweenTest, KillStopsWhereItIsOrJumpsToTheEnd) {
    const auto start = [&] { return Tweens::NewSequence(object).Append(MoveX(10, 1)).AppendCallback(Note("end")); };
    const TweenHandle first = start();
    RunSeconds(0.5);
    first.Kill();
    RunSeconds(1);
    EXPECT_NEAR(X(), 5, 1e-3);
    EXPECT_TRUE(notes.empty());

    start();
    Tweens::Kill(object, true);
    EXPECT_EQ(X(), 10);
    EXPECT_THAT(notes, ElementsAre("end"));
}

TEST_F(TweenTest, SurvivesDeadOwnersSelfKillsAndThrowingCallbacks) {
    SceneObject* doomed = SceneObject::Create("Doomed");
    const TweenHandle orphan = Tweens::Scale(doomed, 2, 1).OnComplete(Note("orphan"));
    const Sequence sequence = Tweens::NewSequence(object);
    // The sequence belongs to the live object while its first member moves the destroyed one, so
    // that member must not stop the steps behind it. A throwing callback is logged and passed
    // over.
    sequence.Append(Tweens::Move(doomed, Vec3(1), 1))
        .AppendCallback([] { throw std::runtime_error("boom"); })
        .AppendCallback(Note("after"))
        .AppendCallback([sequence] { sequence.Kill(); })
        .AppendCallback(Note("never"));
    doomed->Destroy();
    RunSeconds(2);
    orphan.Kill(true);
    EXPECT_THAT(notes, ElementsAre("after"));
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("boom")));
}

TEST_F(TweenTest, JumpsArcTurnsStayLevelAndPunchesComeToRest) {
    // Halfway, the jump is at x = 2 and at its full height of 2. The vertical turn ignores the
    // target's height of 9.
    Tweens::Jump(object, {4, 0, 0}, 2, 1, 1);
    Tweens::LookAt(object, {-5, 9, 0}, 1, TurnAbout::Vertical);
    Tweens::PunchScale(object, Vec3(0.5f), 1, 3);
    RunSeconds(0.5);
    EXPECT_LT(glm::distance(object->Position(), Vec3(2, 2, 0)), 1e-3);
    EXPECT_LT(object->LocalScale().x, 0.9f);
    RunSeconds(0.5);
    EXPECT_EQ(object->Position(), Vec3(4, 0, 0));
    EXPECT_LT(glm::distance(object->Forward(), -RIGHT_AXIS), 1e-3);
    EXPECT_EQ(object->LocalScale(), Vec3(1));
}
