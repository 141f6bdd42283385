/*
 * Plays a finger, wheel and keyboard against canvases and the world behind them, and checks who
 * hears about it. Listen and ListenToButton append to one shared log, and Heard empties it, so
 * every expectation covers just what happened since the previous one. Press, Move and Release take
 * canvas positions and run frames after each step, so controls react in between. Later tests read
 * the controls' own state instead, such as offsets, pages and values, and what ScreenContents
 * reports to tools.
 */
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasTest.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Dropdown.h"
#include "engine/canvas/controls/ScrollView.h"
#include "engine/canvas/controls/Slider.h"
#include "engine/canvas/controls/TextInput.h"
#include "engine/canvas/controls/Toggle.h"
#include "engine/canvas/input/PointerTrigger.h"

using testing::ElementsAre;
using testing::IsEmpty;

class PointerTest : public CanvasTest {
protected:
    void Listen(SceneObject* object) {
        // The name is copied into the callbacks, so they do not need the object, which some tests
        // destroy.
        auto* trigger = object->AddComponent<PointerTrigger>();
        const std::string name = object->Name();
        trigger->OnDown.Connect(owner, [=, this] { heard.push_back(name + " down"); });
        trigger->OnUp.Connect(owner, [=, this] { heard.push_back(name + " up"); });
        trigger->OnClick.Connect(owner, [=, this] { heard.push_back(name + " click"); });
    }
    void ListenToButton(const std::string& path) {
        // Logs the bare path, which tells a button's click from the "click" entry of a trigger.
        Get<Button>(path)->OnClick.Connect(owner, [=, this] { heard.push_back(path); });
    }
    std::vector<std::string> Heard() { return std::exchange(heard, {}); }

    Subscriptions owner;
    std::vector<std::string> heard;
};

TEST_F(PointerTest, OnlyWhatIsSolidKeepsATapFromAButton) {
    // True means that the cover swallows the tap at the centre. Text and images let it through
    // unless told otherwise, while a box stops it. The masked box of 900 would reach the centre,
    // but its mask shows just 175 to 225. The turned bar spans -100 to 500 across and does reach
    // it.
    const std::pair<const char*, bool> covers[]{
        {"{box: {}}", true},
        {"{box: {}, active: false}", false},
        {"{box: {}, takesPointer: false}", false},
        {"{text: Words}", false},
        {"{image: UI/Icons/money}", false},
        {"{image: UI/Icons/money, takesPointer: true}", true},
        {"{components: {CanvasGroup: {takesPointer: false}}, children: {Box: {box: {}}}}", false},
        {"{size: 50, position: [200, 0], components: {Mask: }, children: {Box: {box: {}, size: 900}}}", false},
        {"{box: {}, size: [20, 600], position: [200, 0], angle: 90}", true},
        {"{box: {}, scale: 0}", false},
        {"{box: {}, components: {Canvas: {sortingOrder: -1}}}", false},
    };
    for (const auto& [cover, blocks] : covers) {
        Show(fmt::format("\n  Buy: {{from: UI/Kit/Button}}\n  Cover: {}", cover));
        ListenToButton("Buy");
        Tap({0, 0});
        EXPECT_EQ(Heard().empty(), blocks) << cover;
        // A leftover cover would lie in the way of the next case.
        root->Destroy();
    }
}

TEST_F(PointerTest, AButtonClicksWhileTimeStandsStillButNotWhenDisabled) {
    Show("\n  Back: {anchor: fill}\n  Buy: {from: UI/Kit/Button}");
    Listen(root->Find("Back"));
    ListenToButton("Buy");
    // The squash still has to play, so it cannot depend on scaled time.
    Time::SetScale(0);

    // At the very edge, from which the squashed button has shrunk away.
    Press({199, 0});
    RunSeconds(0.2);
    EXPECT_LT(Get<Button>("Buy")->Squash().y, 1);
    Release();
    // Back fills the screen behind the button and listens too, so this also shows that the press
    // did not fall through.
    EXPECT_THAT(Heard(), ElementsAre("Buy"));

    Get<Button>("Buy")->SetInteractable(false);
    Tap({0, 0});
    // A disabled button still swallows the tap: neither it nor Back hears anything.
    EXPECT_THAT(Heard(), IsEmpty());
}

TEST_F(PointerTest, TheReleaseGoesToWhatWasPressed) {
    Show("\n  A: {size: 100, children: {Part: {box: {}}}}\n  B: {size: 100, position: [300, 0]}");
    Listen(root->Find("A"));
    Listen(root->Find("B"));

    // The press lands on Part, which has no listener, and goes up to A. Released over B, it ends
    // with an up for A, no click, and nothing for B.
    Press({0, 0});
    Move({300, 0});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));

    Press({0, 0});
    // A cancelled press, like one whose object is switched off below, yields a single up and no
    // click. The later release must not add a second up.
    Input::CancelPointer();
    Release();
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));

    Press({0, 0});
    root->Find("A")->SetActive(false);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("A down", "A up"));

    Press({300, 0});
    // An object destroyed while pressed hears no more, and the move and release that follow must
    // cope with its absence.
    root->Find("B")->Destroy();
    RunFrames();
    Move({0, 0});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("B down"));
}

TEST_F(PointerTest, ReachesTheWorldWhereNoCanvasCoversIt) {
    Instantiate("{position: [0, 0, -10], components: {Camera: }}");
    SceneObject* crate = Instantiate("children: {Shape: {components: {BoxCollider: {size: 3}}}}");
    crate->SetName("Crate");
    Listen(crate);
    Show("\n  Panel: {box: {}, size: 100}");

    // The panel has no listener, yet it shields the crate behind it.
    Tap({0, 0});
    EXPECT_THAT(Heard(), IsEmpty());
    // The collider sits on a child, so the touch has to go up to Crate. Let go over the panel, it
    // counts as an up without a click.
    Press({200, 0});
    Move({0, 0});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Crate down", "Crate up"));

    const auto targets = ScreenContents::Targets();
    ASSERT_EQ(targets.size(), 1u);
    // The target's point is already in pointer pixels and must not go through Press, which would
    // convert it again. A click proves that the point avoids the panel over the middle of the
    // crate.
    Input::PressPointer(targets[0].point);
    Release();
    EXPECT_THAT(Heard(), ElementsAre("Crate down", "Crate up", "Crate click"));
}

TEST_F(PointerTest, ADragOnAButtonScrollsItsListAndTheListComesToRestInBounds) {
    Show(R"(
  List:
    from: UI/Kit/ScrollList
    size: 400
    spacing: 0
    padding: 0
    children: {Content/A: {from: UI/Kit/Button, size: 400}, Content/B: {from: UI/Kit/Button, size: 400}}
)");
    ListenToButton("List/Content/A");
    ListenToButton("List/Content/B");
    auto* list = Get<ScrollView>("List");

    // The list shows -200 to 200. B overflows to here but is clipped, so this tap reaches nothing.
    Tap({0, -300});
    Press({0, 0});
    // Five units are too short for a drag, so the button still gets its click.
    Move({0, 5});
    Release();
    EXPECT_THAT(Heard(), ElementsAre("List/Content/A"));

    Press({0, -100});
    // Dragging from -100 to 100 moves the content by the same 200. From then on the press belongs
    // to the list, and the button hears no click.
    for (const float y : {-50, 0, 50, 100}) Move({0, y});
    EXPECT_NEAR(list->Offset(), 200, 1);
    Release();
    RunSeconds(3);
    // The release flings it on. Content of 800 in a window of 400 can scroll by 400 at most, and
    // it has to settle exactly there.
    EXPECT_NEAR(list->Offset(), 400, 0.01);
    EXPECT_THAT(Heard(), IsEmpty());

    Input::Scroll(1);
    RunFrames();
    EXPECT_LT(list->Offset(), 350);
    // With B gone the content is no taller than the window, so the list has to return to 0 by
    // itself.
    root->Find("List/Content/B")->SetActive(false);
    RunSeconds(2);
    EXPECT_NEAR(list->Offset(), 0, 0.01);
}

TEST_F(PointerTest, APagedViewComesToRestOnTheNearestPageOrTheOneItWasFlungTo) {
    Show(R"(
  Pages:
    size: 400
    components: {ScrollView: {content: Content, horizontal: true, paged: true}}
    children:
      Content: {anchor: fillLeft, pivot: left, layout: row, fit: width}
      Content/A: {size: 400, box: {}}
      Content/B: {size: 400, box: {}}
      Content/C: {size: 400, box: {}}
)");
    auto* pages = Get<ScrollView>("Pages");
    ASSERT_EQ(pages->PageCount(), 3);
    // The number of steps sets the speed: 150 in 30 steps is 5 units a step, 120 in 3 steps is 40.
    const auto drag = [&](float distance, int steps) {
        Press({100, 0});
        for (int step = 1; step <= steps; ++step) {
            Move({100 - distance * static_cast<float>(step) / static_cast<float>(steps), 0});
            RunFrames();
        }
        Release();
        RunSeconds(2);
    };
    // Slowly: whichever page shows the most.
    drag(150, 30);
    EXPECT_EQ(pages->Page(), 0);
    EXPECT_NEAR(pages->Offset(), 0, 0.01);
    drag(250, 30);
    EXPECT_EQ(pages->Page(), 1);
    EXPECT_NEAR(pages->Offset(), 400, 0.01);
    // A short quick flick carries on to the next page, and no further than the last.
    drag(120, 3);
    EXPECT_EQ(pages->Page(), 2);
    drag(300, 3);
    EXPECT_EQ(pages->Page(), 2);
    EXPECT_NEAR(pages->Offset(), 800, 0.01);

    // A page out of range is clamped to the first, and with true the offset is there at once,
    // without a frame.
    pages->GoToPage(-5, true);
    EXPECT_EQ(pages->Page(), 0);
    EXPECT_NEAR(pages->Offset(), 0, 0.01);
}

TEST_F(PointerTest, OperatesASliderAToggleAndADropdown) {
    Show(R"(
  Slider: {from: UI/Kit/Slider, position: [0, 600], components: {Slider: {min: 10, max: 20}}}
  Dropdown: {from: UI/Kit/Dropdown}
  Toggle: {from: UI/Kit/Toggle, position: [0, -250]}
)");
    Press({0, 600});
    EXPECT_NEAR(Get<Slider>("Slider")->Value(), 15, 0.01);
    EXPECT_NEAR(Get<Image>("Slider/Bar/Fill")->FillAmount(), 0.5, 0.01);
    // Far below the bar and past its end, the slider still follows the pointer it was pressed with
    // and stops at its maximum.
    Move({500, 0});
    Release();
    EXPECT_EQ(Get<Slider>("Slider")->Value(), 20);
    EXPECT_NEAR(CenterOf("Slider/Bar/Handle").x, RectAt("Slider/Bar")->WorldRect().max.x, 0.1);

    // The second option unfolds over the toggle, although that is the later sibling.
    Get<Dropdown>("Dropdown")->SetOptions({"One", "Two"});
    Tap({0, 0});
    Tap({0, -250});
    EXPECT_EQ(Get<Dropdown>("Dropdown")->Value(), 1);
    EXPECT_EQ(Get<Label>("Dropdown/Label")->Text(), "Two");
    EXPECT_FALSE(Get<Toggle>("Toggle")->IsOn());
    // The same spot now reaches the toggle, because choosing an option folded the list away.
    Tap({0, -250});
    EXPECT_TRUE(root->Find("Toggle/On")->IsActiveSelf());
}

TEST_F(PointerTest, TypingGoesToTheFieldAndNotToTheGame) {
    Show("\n  Field: {from: UI/Kit/TextInput, components: {TextInput: {maxLength: 6}}}");
    // Nothing has the focus yet, so this text goes nowhere.
    Input::TypeText("lost");
    Tap({0, 0});
    // The limit of 6 counts characters, not bytes: "<br>" is 4, ñ and é make 6, and xyz is
    // dropped. Backspace then removes the whole é. The tag stays as typed instead of breaking the
    // line.
    Input::TypeText("<br>ñéxyz");
    Input::PressKey(Key::Backspace);
    Input::PressKey(Key::Space);
    RunFrames();
    EXPECT_EQ(Get<Label>("Field/Label")->PlainText(), "<br>ñ");
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));

    // Tapping elsewhere takes the focus from the field, so the game sees the key again, and for
    // one frame only.
    Tap({0, 500});
    Input::PressKey(Key::Space);
    RunFrames();
    EXPECT_TRUE(Input::WasKeyPressed(Key::Space));
    RunFrames();
    EXPECT_FALSE(Input::WasKeyPressed(Key::Space));
}

TEST_F(PointerTest, TellsToolsWhatCanBeReadAndPressed) {
    Show(R"(
  Covered: {size: 100, components: {Button: }}
  Cover: {box: {}, size: 200}
  Faded: {text: Gone, alpha: 0}
  Far: {text: Away, size: 100, position: [2000, 0]}
  Buy:
    from: UI/Kit/Button
    anchor: topLeft
    pivot: topLeft
    size: [400, 200]
    position: [20, -40]
    text: <color="green">Buy</color><sprite index=0>
    components: {Button: {interactable: false}}
)");
    const auto texts = ScreenContents::Texts();
    // Gone is fully transparent and Away lies off the screen. Markup and sprites are stripped from
    // the one text that is left.
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Buy");

    const auto targets = ScreenContents::Targets();
    // The covered button is left out, whereas the disabled one is listed and marked as such.
    ASSERT_EQ(targets.size(), 1u);
    EXPECT_FALSE(targets[0].enabled);
    // Tools get pixels from the top left. With two canvas units to a pixel, (20, 40) becomes (10,
    // 20), and the size of 400 by 200 becomes 200 by 100.
    EXPECT_THAT(targets[0].rect.min, IsAt(10, 20));
    EXPECT_THAT(targets[0].rect.max, IsAt(210, 120));
    EXPECT_TRUE(targets[0].rect.Contains(texts[0].rect.Center()));
}
