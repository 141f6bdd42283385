#include "support/EngineTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {
class Actor : public Component {
public:
    Routine Count(std::shared_ptr<int> counter) {
        for (;; co_await NextFrame()) ++*counter;
    }
    Routine SwitchOff(std::shared_ptr<int> counter) {
        Object()->SetActive(false);
        co_await NextFrame();
        ++*counter;
    }
    Task<int> Double(int value) {
        co_await NextFrame();
        if (value < 0) throw std::runtime_error("negative");
        co_return value * 2;
    }
};

Routine Note(Wait wait, std::string name, std::string* diary) {
    co_await wait;
    *diary += name;
}

Routine Await(Routine inner, bool* finished) {
    co_await std::move(inner);
    *finished = true;
}

class Routines : public EngineTest {
protected:
    static Actor* NewActor() { return SceneObject::Create("actor")->AddComponent<Actor>(); }
    Ref<Actor> actor = NewActor();
    std::shared_ptr<int> counter = std::make_shared<int>(0);
};
}  // namespace

TEST_F(Routines, WaitsFollowTheirOwnClock) {
    std::string diary;
    actor->StartRoutine(Note(Seconds(1), "game ", &diary));
    actor->StartRoutine(Note(RealSeconds(1), "real ", &diary));
    actor->StartRoutine(Note(EndOfFrame(), "end ", &diary));
    actor->StartRoutine(Note(NextFrame(), "frame ", &diary));
    Time::SetScale(0);
    RunFrames(59);
    EXPECT_EQ(diary, "frame end ");
    RunFrames();
    EXPECT_EQ(diary, "frame end real ");
    Time::SetScale(1);
    RunFrames(60);
    EXPECT_EQ(diary, "frame end real game ");
}

TEST_F(Routines, EndWithTheirOwnerAndFreeWhatTheyHold) {
    const RoutineHandle handle = actor->StartRoutine(actor->Count(counter));
    EXPECT_EQ(*counter, 1);
    actor->Object()->Destroy();
    RunFrames(5);
    EXPECT_EQ(*counter, 2);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(counter.use_count(), 1);
}

TEST_F(Routines, OneThatDeactivatesItsObjectNeverResumes) {
    actor->StartRoutine(actor->SwitchOff(counter));
    actor->Object()->SetActive(true);
    RunFrames(2);
    EXPECT_EQ(*counter, 0);
}

TEST_F(Routines, AwaitingAMethodOfSomethingThatDiesEndsTheWholeChain) {
    Actor* other = NewActor();
    bool finished = false;
    const RoutineHandle handle = actor->StartRoutine(Await(other->Count(counter), &finished));
    other->Object()->Destroy();
    RunFrames(5);
    EXPECT_EQ(*counter, 2);
    EXPECT_FALSE(finished || handle.IsRunning());
}

TEST_F(Routines, ResultsAndExceptionsReachTheAwaiter) {
    int result = 0;
    actor->StartRoutine([](Ref<Actor> self, int* out) -> Routine {
        *out = co_await self->Double(21);
        co_await Until([out] { return *out == 0; });
        *out = co_await self->Double(-1);
        *out = 99;
    }(actor, &result));
    RunFrames(3);
    EXPECT_EQ(std::exchange(result, 0), 42);
    RunFrames(3);
    EXPECT_EQ(result, 0);
    EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("negative")));
}
