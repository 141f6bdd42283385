/*
 * Checks how UI and its WindowsController create, stack, animate, queue, hide and close windows.
 * The fixture registers a template for each window type; showing a type makes an instance from it,
 * and the instances lie in the hierarchy in the order in which they are drawn. Hiding keeps an
 * instance for the next show, while closing ends it, after the leaving animation if it has one.
 * Most tests therefore compare the visible stack or the drawn order before and after such a step.
 */
#include "engine/canvas/Image.h"
#include "engine/render/animation/Animator.h"
#include "engine/resources/Templates.h"
#include "support/EngineTest.h"
#include "support/FailureOf.h"
#include "ui/UiComponents.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowsController.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {
// Id does nothing but make each alias a separate type, since windows are asked for by type. A
// higher Order lies further back: Rear, with 5, is drawn behind First, with 0, and Popup, with -9,
// in front.
template <int Id, int Order = 0, bool Dimmed = false>
struct TestWindow : ParameterlessWindow {
    int ZOrder() const override { return Order; }
    bool NeedShowBackground() const override { return Dimmed; }
};
using First = TestWindow<1>;
using Second = TestWindow<2>;
using Rear = TestWindow<3, 5>;
using Dimmed = TestWindow<4, -5, true>;
using Popup = TestWindow<5, -9>;

// Records each argument it is given and how often it comes into view. ShowAgain passes -1, so a
// test can tell a restored window from one that was shown with a value.
struct Counter : ParameterWindow<int> {
    std::vector<int> received;
    int shows = 0;

    void OnShow(int value) override { received.push_back(value); }
    void OnShowed() override { ++shows; }
    void ShowAgain() override { Show(-1); }
};

class WindowsTest : public EngineTest {
protected:
    // Plain.yaml has to be written before the first Offer loads it, and UI::Init has to run before
    // there is a controller to take templates.
    WindowsTest() {
        RegisterUiComponents();
        contentDirectory.Write("Plain.yaml", "anchor: fill");
        UI::Init();
        Offer<First, Second, Rear, Dimmed, Counter>("Plain");
        Offer<Popup>("UI/Kit/Popup");
    }

    // Gives every type in the pack its own clone of the base and adds the window component to that
    // clone, so the base stays as it was for the next type.
    template <class... Types>
    static void Offer(const std::string& base) {
        SceneObject& model = Templates::Get(base);
        (UI::Controller().AddTemplate(model.Clone(&Shelf())->template AddComponent<Types>()), ...);
    }

    // An inactive home for the tests' window templates.
    static SceneObject& Shelf() {
        // Each call makes another shelf. Being inactive, it keeps the templates cloned under it
        // from taking part in the scene as live windows.
        SceneObject* shelf = SceneObject::Create("Shelf");
        shelf->SetActive(false);
        return *shelf;
    }

    static SceneObject* Part(std::string_view path) { return UI::Controller().Object()->Find(path); }
    static Image* ImageOf(std::string_view path) { return Part(path)->GetComponent<Image>(); }

    // Back to front, in hierarchy order. Inactive objects are not searched, so hidden windows are
    // missing from the result.
    static std::vector<Window*> Drawn() { return UI::Controller().GetComponentsInChildren<Window>(); }
};

TEST_F(WindowsTest, StacksByZOrderAndThenByTheOrderShown) {
    // Created first but shown after First, so it lands in front of it: the order of showing
    // counts, not that of creation. Rear is shown last and still goes to the back because of its
    // ZOrder.
    Window* second = UI::GetOrCreateWindow<Second>();
    Window* first = UI::ShowWindow<First>();
    second->Show();
    Window* rear = UI::ShowWindow<Rear>();
    EXPECT_THAT(UI::GetVisibleStack(), ElementsAre(rear, first, second));
    EXPECT_THAT(Drawn(), ElementsAre(rear, first, second));

    first->Hide();
    first->Show();
    EXPECT_THAT(Drawn(), ElementsAre(rear, second, first));
}

TEST_F(WindowsTest, AVisibleWindowTakesNewArgumentsWithoutShowingAgain) {
    UI::ShowWindow<Counter>(1);
    Counter* counter = UI::ShowWindow<Counter>(2);
    EXPECT_THAT(counter->received, ElementsAre(1, 2));
    // Both values arrive through OnShow, but OnShowed runs only when the window comes into view.
    EXPECT_EQ(counter->shows, 1);
}

TEST_F(WindowsTest, HidingKeepsTheInstanceAndClosingEndsIt) {
    std::vector<std::string> events;
    Subscriptions owner;
    UI::OnClose().Connect(owner, [&] { events.push_back("hidden"); });
    UI::HideWindow<First>();
    const Ref<First> window = UI::GetWindow<First>();
    window->OnAfterClose.Connect(owner, [&] { events.push_back("after"); });
    window->OnClose.Connect(owner, [&] { events.push_back("close"); });
    EXPECT_EQ(UI::ShowWindow<First>(), window);

    window->Close();
    // The second Close must add nothing: the list below is exact, with each event once.
    window->Close();
    EXPECT_THAT(events, ElementsAre("hidden", "close", "after"));
    // A show straight after the close must give a new instance and not revive the closed one.
    // After the frame the old Ref is false, while the new window stays visible.
    EXPECT_NE(UI::ShowWindow<First>(), window);
    RunFrames();
    EXPECT_FALSE(window);
    EXPECT_TRUE(UI::IsVisible<First>());
}

TEST_F(WindowsTest, AClosedPopupGoesEvenIfItIsShownJustAsItLeaves) {
    const Ref<Popup> popup = UI::ShowWindow<Popup>();
    RunSeconds(0.5);
    popup->Close();
    // Called by hand to end the leaving animation, so that Show falls between that end and the
    // next frame. The popup must still be destroyed.
    popup->AnimationComplete();
    popup->Show();
    RunSeconds(0.5);
    EXPECT_FALSE(popup);
}

TEST_F(WindowsTest, APopupLeavesOnlyAfterItsAnimationEvenWhileTimeStands) {
    // With game time stopped, the panel can only grow to full size if window animations run on
    // unscaled time.
    Time::SetScale(0);
    const Ref<Popup> popup = UI::ShowWindow<Popup>();
    const SceneObject* panel = popup->Object()->Find("Panel");
    RunFrames();
    EXPECT_LT(panel->LocalScale().x, 1);
    RunSeconds(0.5);
    EXPECT_EQ(panel->LocalScale().x, 1);

    popup->Hide();
    // Show does not call off a hide that is under way. The popup still counts as visible while it
    // leaves, and is gone once the animation ends.
    popup->Show();
    EXPECT_TRUE(UI::IsVisible<Popup>());
    RunSeconds(0.3);
    EXPECT_FALSE(popup->IsVisible());

    // A hard hide cancels the animation, and leaves nothing behind to spoil the next show.
    popup->Show();
    popup->Hide();
    popup->HardHide();
    // If the end of the cancelled animation were still pending, it would hide this window within
    // the next 0.3 seconds.
    popup->HardShow();
    RunSeconds(0.3);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(panel->LocalScale().x, 1);

    popup->Close();
    // A closing popup is still found by its type until its animation is over; only then is the
    // instance destroyed.
    EXPECT_EQ(UI::GetWindow<Popup>(), popup);
    RunSeconds(0.3);
    EXPECT_FALSE(popup);
}

TEST_F(WindowsTest, RefusesAWindowWithNoTemplateOrWithHalfAnAnimation) {
    EXPECT_EQ(FailureOf([] { UI::ShowWindow<TestWindow<8>>(); }), "Asset is null, it cant be instantiated");

    Offer<TestWindow<9>>("Plain");
    // The template just offered is the last in the list. The missing settings are noticed when the
    // window is shown, not when its template is added.
    UI::Controller().AvailableWindows().back()->Object()->AddComponent<Animator>();
    EXPECT_EQ(FailureOf([] { UI::ShowWindow<TestWindow<9>>(); }),
              "Window with Animator must have WindowAnimationSettings component.");
}

TEST_F(WindowsTest, TheBackgroundLiesUnderTheTopmostWindowThatWantsIt) {
    Image* background = ImageOf("Windows/Background");
    UI::ShowWindow<First>();
    EXPECT_FALSE(background->IsEnabled());

    Window* dimmed = UI::ShowWindow<Dimmed>();
    // Shown later than Dimmed but drawn behind it, 0 against -5, so the background belongs between
    // the two.
    UI::ShowWindow<Second>();
    RunSeconds(0.5);
    EXPECT_FLOAT_EQ(background->Alpha(), 0.787f);
    // Directly behind Dimmed, with no other window between them.
    EXPECT_EQ(background->Object()->SiblingIndex(), dimmed->Object()->SiblingIndex() - 1);
    UI::Controller().TryCloseActiveWindow();
    EXPECT_TRUE(dimmed->IsVisible());

    dimmed->Hide();
    RunFrames(2);
    // The background fades out, so it is still enabled two frames after the hide and is switched
    // off only when the fade is done.
    EXPECT_TRUE(background->IsEnabled());
    RunSeconds(0.5);
    EXPECT_FALSE(background->IsEnabled());
}

TEST_F(WindowsTest, QueuedWindowsFollowOneByOneAsTheScreenIsClosed) {
    WindowsController& windows = UI::Controller();
    windows.ShowAfter<First>();
    windows.ShowAfter<Counter>(7);
    windows.ShowAfter<Second>();
    // Started before Counter is on screen: the routine first waits for it to appear, then for it
    // to close, and so is still running while Counter is shown.
    const RoutineHandle wait = UI::StartCoroutine(windows.WaitForWindowThenWaitForClose<Counter>());
    UI::HideWindow<First>();
    // Hiding First does not bring Counter up in its place; Counter is there in the frame after
    // First is closed.
    EXPECT_EQ(windows.ReportWindowStack(), "EMPTY");

    UI::CloseWindow<First>();
    RunFrames();
    ASSERT_THAT(UI::GetVisibleStack(), ElementsAre(UI::GetWindow<Counter>()));
    EXPECT_THAT(UI::GetWindow<Counter>()->received, ElementsAre(7));
    EXPECT_TRUE(wait.IsRunning());

    windows.CloseVisibleStack();
    RunFrames();
    EXPECT_TRUE(UI::IsVisible<Second>());
    EXPECT_FALSE(wait.IsRunning());
}

TEST_F(WindowsTest, HiddenWindowsComeBackButForThoseThatLeft) {
    Window* first = UI::ShowWindow<First>();
    Counter* counter = UI::ShowWindow<Counter>(1);
    Window* screen = UI::ShowWindow<Rear>();
    UI::ShowWindow<Second>();
    // Still playing its leaving animation when HideAll runs, so it is drawn but already on its way
    // out. Restore must not bring it back.
    UI::ShowWindow<Popup>()->Hide();

    HiddenWindows hidden;
    hidden.HideAll({screen});
    RunSeconds(0.3);
    // A second call finds nothing more to hide, and must not forget the windows that the first one
    // hid.
    hidden.HideAll({screen});
    EXPECT_THAT(Drawn(), ElementsAre(screen));

    UI::CloseWindow<Second>();
    hidden.Restore();
    EXPECT_THAT(Drawn(), ElementsAre(screen, first, counter));
    // Restored through ShowAgain, hence the -1 after the original 1. Second was closed while
    // hidden, so it does not return.
    EXPECT_THAT(counter->received, ElementsAre(1, -1));

    UI::HideVisibleStack();
    // The earlier Restore used up the list, so this one brings nothing back.
    hidden.Restore();
    EXPECT_THAT(Drawn(), IsEmpty());
}

TEST_F(WindowsTest, TheTutorialLiftsWindowsUntilEachIsUsedOrGone) {
    Window* lifted = UI::ShowWindow<Rear>();
    Window* other = UI::ShowWindow<First>();
    Window* unseen = UI::GetOrCreateWindow<Second>();
    ASSERT_TRUE(UI::TryStartWindowTutorial({lifted, unseen}));
    EXPECT_FALSE(UI::TryStartWindowTutorial({other}));
    // Lifted above First for the tutorial, though its ZOrder would put it behind.
    EXPECT_THAT(Drawn(), ElementsAre(other, lifted));

    lifted->Hide();
    lifted->Show();
    // Hiding and showing it counts as use, so it drops back to its own place. The backdrop stays
    // because unseen is still waited for.
    EXPECT_THAT(Drawn(), ElementsAre(lifted, other));
    EXPECT_TRUE(ImageOf("TutorialBackdrop")->IsEnabled());

    // Closing a window that was never shown also settles it, and as it was the last one, the
    // tutorial ends.
    unseen->Close();
    EXPECT_FALSE(UI::IsTutorialActive());
    EXPECT_FALSE(ImageOf("TutorialBackdrop")->IsEnabled());
}
}  // namespace
