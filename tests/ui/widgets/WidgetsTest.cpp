/*
 * Checks the small widgets that windows are built from: timers, progress bars, a check box, the
 * language list and the effects that draw attention to a button. Each test builds one widget from
 * YAML, most of them from the prefabs that the game uses, then sets a value or lets time pass. It
 * reads the outcome from labels, images and transforms, as a player would see it.
 */
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Dropdown.h"
#include "support/EngineTest.h"
#include "ui/UiComponents.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"
#include "ui/widgets/attention/UiEffects.h"
#include "ui/widgets/progress/ProgressSectionCaptioned.h"
#include "ui/widgets/progress/ProgressShiftFiller.h"
#include "ui/widgets/settings/CheckBox.h"

namespace {
class WidgetsTest : public EngineTest {
protected:
    WidgetsTest() { RegisterUiComponents(); }

    // Looks below the root as well, since the component may sit on a child of the instantiated
    // object.
    template <class T>
    static T* Make(const std::string& yaml) {
        return Instantiate(yaml)->GetComponentInChildren<T>();
    }
};

TEST_F(WidgetsTest, ACountdownShowsTwoUnitsAndStopsAtZero) {
    // Units below the two shown are cut off, not rounded: 3630 seconds loses its last 30, and 59.9
    // reads 59 s. Of 26 hours, 2 are left after a whole day. Negative time reads as zero.
    const std::pair<double, std::string> cases[] = {
        {3630, "1 h 0 min"}, {26 * 3600, "2 h 0 min"}, {90, "1 min 30 s"}, {59.9, "59 s"}, {-75, "0 s"}};
    for (const auto& [seconds, text] : cases)
        EXPECT_EQ(TimerView::GetTextFromTimeSpine(TimeSpan::FromSeconds(seconds)), text);
}

TEST_F(WidgetsTest, TheFillerSlidesInFromTheLeft) {
    auto* bar = Make<ProgressShiftFiller>("{from: UI/Widgets/ProgressShiftFiller, size: [312, 64]}");
    RectTransform* filler = RectTransform::Of(bar->Object()->Find("Filler"));
    bar->SetProgress(0.25f);
    // At a quarter the filler still stands far to the left of its full position.
    EXPECT_EQ(filler->AnchoredPosition(), Vec2(-225, 0));
    bar->SetProgress(2);
    // Progress above 1 is held at full, where the left edges meet, so the filler never slides past
    // the bar.
    EXPECT_EQ(filler->WorldRect().min, RectTransform::Of(bar)->WorldRect().min);
}

TEST_F(WidgetsTest, ACoverWearsAwayAndNamesWhatIsMissing) {
    auto* section = Make<ProgressSectionCaptioned>("from: UI/Widgets/ProgressSectionCaptioned");
    section->SetProgress(40, 100);
    // The cover shows what is missing, not what is done: 40 of 100 leaves 0.6 of it and the
    // caption 60.
    EXPECT_FLOAT_EQ(section->GetComponentInChildren<Image>()->FillAmount(), 0.6f);
    EXPECT_EQ(section->GetComponentInChildren<Label>()->Text(), "60");
    section->SetProgress(140, 100);
    // Having more than enough gives 0, not -40.
    EXPECT_EQ(section->GetComponentInChildren<Label>()->Text(), "0");
}

TEST_F(WidgetsTest, ACheckBoxReportsOnlyTheClicksThatItTakes) {
    auto* box = Make<CheckBox>("from: UI/Widgets/CheckBox");
    std::vector<bool> heard;
    box->OnChangeState.Connect(box, [&](bool isChecked) { heard.push_back(isChecked); });
    // Setting the state from code is not reported; the only entry heard is the true from the first
    // click.
    box->SetState(false);
    box->GetComponent<Button>()->OnClick();
    box->SetInteractable(false);
    // The click signal is raised directly, and the box must ignore it while it is not
    // interactable, so it stays checked.
    box->GetComponent<Button>()->OnClick();
    EXPECT_EQ(heard, std::vector{true});
    EXPECT_TRUE(box->Object()->Find("On")->IsActiveSelf());
}

TEST_F(WidgetsTest, TheLanguageListStartsOnTheCurrentLanguageAndChangesIt) {
    // Set before the list is made, because the list picks its starting entry from the current
    // language.
    Localization::SetCurrentLanguage("Español");
    auto* list = Make<Dropdown>("from: UI/Widgets/ChangeLanguage");
    EXPECT_EQ(list->Options().at(list->Value()), "Español");
    list->SetValue(0);
    EXPECT_EQ(Localization::CurrentLanguage(), "English");
}

TEST_F(WidgetsTest, TheHandPokesAtItsButtonAndLeavesItAsItWas) {
    auto* button = Make<TutorialAttentionButton>(R"(
size: 160
components: {TutorialAttentionButton: {content: Attention, direction: VERTICAL}}
children: {Attention: {from: UI/Widgets/AttentionFromAbove}})");
    SceneObject* hand = button->Object()->Find("Attention/Pointer");
    // Read before Show, after which the hand starts to move.
    const Vec2 home = RectTransform::Of(hand)->AnchoredPosition();
    button->Show();
    RunSeconds(0.6);
    EXPECT_EQ(RectTransform::Of(hand)->AnchoredPosition().x, home.x);
    // A vertical poke: after 0.6 seconds the hand is about 40 units below home, with x unchanged.
    EXPECT_NEAR(RectTransform::Of(hand)->AnchoredPosition().y, home.y - 40, 2);
    RunSeconds(0.45);
    // At 1.05 seconds the button itself has swollen in answer to the poke.
    EXPECT_GT(button->Object()->LocalScale().x, 1.03f);

    button->Hide();
    RunFrames();
    EXPECT_FALSE(hand->IsActiveSelf());
    // Exactly 1, although Hide came while the button was enlarged.
    EXPECT_EQ(button->Object()->LocalScale(), Vec3(1));
}

TEST_F(WidgetsTest, PulsingWaitsToBePlayedAndStopsAtScaleOne) {
    auto* pulsing = Make<UIPulsing>("components: {UIPulsing: {scaleSize: 2, scaleTime: 1}}");
    RunSeconds(0.5);
    // Half a second has passed without Play, so the scale must not have moved.
    EXPECT_EQ(pulsing->Object()->LocalScale().x, 1);
    pulsing->Play();
    RunSeconds(1.5);
    EXPECT_NEAR(pulsing->Object()->LocalScale().x, 2, 0.05);
    pulsing->Stop();
    RunFrames();
    // Stopped near its largest size, and back at exactly 1 by the next frame.
    EXPECT_EQ(pulsing->Object()->LocalScale().x, 1);
}
}  // namespace
