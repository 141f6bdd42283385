#include "engine/resources/Templates.h"
#include "engine/scene/Scenes.h"
#include "support/EngineTest.h"

using testing::ElementsAre;

namespace {
// Writes each callback into the run's diary, and does `action` in the one that is named.
class Probe : public Component {
public:
    static std::string& Diary() {
        static std::string diary;
        return diary;
    }

    std::string actIn;
    std::function<void()> action;

private:
    void Note(const std::string& what) {
        Diary() += Object()->Name() + "." + what + " ";
        if (what == actIn) action();
    }
    void Awake() override { Note("awake"); }
    void OnEnable() override { Note("enable"); }
    void Start() override { Note("start"); }
    void Update() override { Note("update"); }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
    void OnApplicationFocus(bool focus) override { Note(focus ? "focus" : "blur"); }
    void OnApplicationPause(bool paused) override { Note(paused ? "pause" : "resume"); }
    void OnApplicationQuit() override { Note("quit"); }
};

class Lifecycle : public EngineTest {
protected:
    static Probe* NewProbe(std::string name, SceneObject* parent = nullptr) {
        return SceneObject::Create(std::move(name), parent)->AddComponent<Probe>();
    }
    static std::string TakeDiary() { return std::exchange(Probe::Diary(), ""); }
    void SetUp() override { TakeDiary(); }
};
}  // namespace

TEST_F(Lifecycle, CallbacksComeInOrderAndFollowTheThreeFlags) {
    SceneObject* parent = SceneObject::Create("p");
    parent->SetActive(false);
    Probe* probe = NewProbe("a", parent);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "");

    parent->SetActive(true);
    EXPECT_EQ(TakeDiary(), "a.awake a.enable ");
    RunFrames(2);
    EXPECT_EQ(TakeDiary(), "a.start a.update a.late a.update a.late ");

    // Off and on within a frame must not put it on the update list twice.
    probe->SetEnabled(false);
    probe->SetEnabled(true);
    RunFrames();
    EXPECT_EQ(TakeDiary(), "a.disable a.enable a.update a.late ");

    parent->SetActive(false);
    RunFrames();
    EXPECT_TRUE(probe->Object()->IsActiveSelf());
    EXPECT_EQ(TakeDiary(), "a.disable ");
}

TEST_F(Lifecycle, AnObjectDestroyedInItsOwnHandlerLastsToTheEndOfTheFrame) {
    Event<> boom;
    const Ref<Probe> probe = NewProbe("a");
    const Ref<Probe> child = NewProbe("b", probe->Object());
    boom.Connect(probe.Get(), [probe] { probe->Object()->Destroy(); });
    RunFrames();
    TakeDiary();

    boom();
    EXPECT_TRUE(child && child->Object()->IsDoomed());
    RunFrames();
    EXPECT_EQ(TakeDiary(), "a.update b.update a.late b.late a.disable b.disable a.destroy b.destroy ");
    EXPECT_FALSE(probe || child);
    EXPECT_THROW(probe->Object(), std::logic_error);
    EXPECT_FALSE(boom.HasHandlers());

    NewProbe("takes the dead one's place");
    EXPECT_FALSE(probe || child);
}

TEST_F(Lifecycle, AThrowingCallbackEndsThatCallOnly) {
    Probe* thrower = NewProbe("a");
    thrower->actIn = "update";
    thrower->action = [] { throw std::runtime_error("oops"); };
    NewProbe("b");
    TakeDiary();
    const int before = EngineLog::ErrorCount();
    RunFrames();
    EXPECT_EQ(TakeDiary(), "a.start b.start a.update b.update a.late b.late ");
    EXPECT_THAT(log.TakeErrors(), ElementsAre("Probe on a: oops"));
    EXPECT_EQ(EngineLog::ErrorCount(), before + 1);
}

TEST_F(Lifecycle, QuitWhileMinimisedRegainsFocusThenTearsDownScenesBeforeLastingObjects) {
    Templates::Register<Probe>();
    contentDirectory.Write("Scenes/test.yaml", "children: {a: {components: {Probe: }}}");
    NewProbe("lasting");
    Scenes::Load("test");
    engine->Minimise();
    TakeDiary();
    engine.reset();
    EXPECT_EQ(TakeDiary(),
              "a.resume lasting.resume a.focus lasting.focus a.quit lasting.quit "
              "a.disable a.destroy lasting.disable lasting.destroy ");
}

TEST_F(Lifecycle, ReparentingKeepsTheWorldPlacement) {
    SceneObject* parent = Instantiate("{position: [1, 2, 3], rotation: [0, 90, 0], scale: 2}");
    SceneObject* child = Instantiate("{position: [5, 2, 3]}");
    child->SetParent(parent);
    EXPECT_LT(glm::distance(child->LocalPosition(), Vec3(0, 0, 2)), 1e-5f);
    EXPECT_LT(glm::distance(child->Forward(), FORWARD_AXIS), 1e-5f);
    parent->SetLocalPosition({1, 12, 3});
    EXPECT_LT(glm::distance(child->Position(), Vec3(5, 12, 3)), 1e-5f);
    EXPECT_THROW(parent->SetParent(child), std::logic_error);
}

TEST(Events, DispatchRunsOverASnapshotLessThoseRemoved) {
    auto event = std::make_unique<Event<int>>();
    Subscriptions first, removed, added, last;
    std::string calls;
    event->Connect(first, [&](int round) {
        calls += "first ";
        event->Disconnect(removed);
        if (round == 1) event->Connect(added, [&] { calls += "added "; });
        if (round == 2) event.reset();
    });
    event->Connect(removed, [&] { calls += "removed "; });
    event->Connect(last, [&] { calls += "last "; });

    (*event)(1);
    EXPECT_EQ(std::exchange(calls, ""), "first last ");
    last.Reset();
    (*event)(2);
    EXPECT_EQ(calls, "first added ");
}
