/*
 * Plays the slider window, the health bar over a trooper and the joystick through the driver, and
 * checks what the player would see and what listeners hear. The slider tests show the window with
 * a list of states, then tap items, drag to pixel points worked out from slider values, or call
 * the control directly. Chosen states collect in a list in the order in which they were announced.
 * Glides and following take several frames, so their checks come after a short wait.
 */
#include "battle/enemies/EnemySoldier.h"
#include "drive/Look.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/controls/Joystick.h"
#include "engine/canvas/controls/Slider.h"
#include "foundation/scene/CanvasExtensions.h"
#include "support/BattleScenario.h"
#include "ui/extras/ExtraWindows.h"
#include "ui/framework/UI.h"
#include "ui/widgets/slider/SliderControl.h"

using testing::ElementsAre;
using testing::FloatNear;

namespace {
const std::string ITEMS = "SliderControlWindow/View/SliderControl/ItemsPanel/Items/";

class SliderScenario : public BattleScenario {
protected:
    SliderControlWindow* ShowStates(const std::vector<uint32_t>& states) {
        auto* window = UI::ShowWindow<SliderControlWindow>(states);
        // Connects only after the show, since showing the window again drops its listeners.
        window->OnButtonClick.Connect(window, [this](uint32_t state) { heard.push_back(state); });
        game.Wait(0.1);
        return window;
    }
    static CustomSlider* TheSlider() {
        return Look::FindObject("SliderControlWindow")->GetComponentInChildren<CustomSlider>();
    }
    static int Circles() {
        int count = 0;
        for (const SceneObject* circle :
             Look::FindObject("SliderControlWindow/View/SliderControl/ItemsPanel/Background/CircleBackgrounds")
                 ->Children())
            count += circle->IsActiveSelf();
        return count;
    }
    // In pixels, where the handle stands at this value.
    Vec2 PointFor(float value) {
        const Rect rect = game.LookAround().FindTarget("SliderControlWindow/View/SliderControl/Slider")->rect;
        CustomSlider* slider = TheSlider();
        const float perUnit = rect.Size().x / RectTransform::Of(slider)->Width();
        // The handle's centre runs over the slider's width less SLIDER_EXTRA_WIDTH, half of it
        // lost at each end, scaled from canvas units to pixels. With a MaxValue of 2, the value 1
        // lands in the middle and 1.6 at 80% of the track.
        const float track = rect.Size().x - SliderControl::SLIDER_EXTRA_WIDTH * perUnit;
        return {rect.min.x + SliderControl::SLIDER_EXTRA_WIDTH / 2 * perUnit + track * value / slider->MaxValue(),
                rect.Center().y};
    }

    std::vector<uint32_t> heard;
};
}  // namespace

TEST_F(SliderScenario, TappingAnItemChoosesItsStateAndTheHandleGlidesThere) {
    ShowStates({7, 9, 12});
    EXPECT_EQ(Circles(), 3);
    // The first choice makes the handle jump, so it is made and settled before the listener on the
    // slider is connected; the list then holds the glide alone.
    game.Tap(ITEMS + "Item0");
    game.Wait(0.1);
    std::vector<float> values;
    TheSlider()->OnValueChanged.Connect(TheSlider(), [&](float value) { values.push_back(value); });
    game.Tap(ITEMS + "Item1");
    // Twelve frames, while the glide from 0 to 1 takes three steps of 20/60: the list also shows
    // that nothing more is reported after arrival.
    game.Wait(0.2);
    EXPECT_THAT(heard, ElementsAre(7, 9));
    // 20 slider units a second, a frame being a sixtieth.
    EXPECT_THAT(values, ElementsAre(FloatNear(1 / 3.f, 1e-4), FloatNear(2 / 3.f, 1e-4), 1));
}

TEST_F(SliderScenario, BeforeAnyChoiceTheHandleIsHiddenAndTheSliderStill) {
    ShowStates({7, 9, 12});
    EXPECT_FALSE(Look::FindObject("SliderControlWindow/View/SliderControl/Slider/Handle Slide Area/Handle"));
    // With an item chosen beforehand this same drag selects the last one; here none was, so it
    // must do nothing.
    game.Down(PointFor(0));
    game.Move(PointFor(1.6f));
    game.Up();
    EXPECT_EQ(TheSlider()->Value(), 0);
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(SliderScenario, DraggingPastTheLastMidpointChoosesTheLastItemOnce) {
    ShowStates({7, 9, 12});
    game.Tap(ITEMS + "Item0");
    game.Wait(0.1);
    game.Down(PointFor(0));
    game.Move(PointFor(1.6f));
    // Eighteen frames: a glide from 1.6 to 2 would be over in two, so a handle that snapped before
    // the release would show.
    game.Wait(0.3);
    EXPECT_NEAR(TheSlider()->Value(), 1.6f, 0.01f) << "it stays under the finger";
    EXPECT_THAT(heard, ElementsAre(7, 12));
    game.Up();
    game.Wait(0.2);
    EXPECT_EQ(TheSlider()->Value(), 2);
    EXPECT_THAT(heard, ElementsAre(7, 12));
}

TEST_F(SliderScenario, ShowingAgainReplacesTheItemsAndForgetsTheListeners) {
    ShowStates({7, 9, 12});
    game.Tap(ITEMS + "Item2");
    heard.clear();
    std::vector<uint32_t> later;
    // Not through ShowStates, which would connect heard to the new showing and hide whether the
    // old listener is gone.
    SliderControlWindow* window = UI::ShowWindow<SliderControlWindow>(std::vector<uint32_t>{3, 4});
    window->OnButtonClick.Connect(window, [&](uint32_t state) { later.push_back(state); });
    game.Wait(0.1);
    EXPECT_EQ(window->Control()->ItemsCount(), 2);
    EXPECT_EQ(Circles(), 2);
    EXPECT_FALSE(Look::FindObject(ITEMS + "Item2"));
    game.Tap(ITEMS + "Item1");
    EXPECT_THAT(later, ElementsAre(4));
    EXPECT_THAT(heard, testing::IsEmpty());
}

TEST_F(BattleScenario, TheTroopersBarShowsOnlyWhileItIsHurtAndFollowsIt) {
    game.Open("HPWindow");
    SceneObject* bar = Look::FindObject("HPWindow")->Find("Anchor/Bar");
    EnemySoldier* trooper = Look::FindObject("HPWindow")->GetComponent<HPWindow>()->Target();
    game.Wait(0.2);
    EXPECT_FALSE(bar->IsActiveSelf()) << "at full health";

    Hit(30);
    game.Step();
    ASSERT_TRUE(bar->IsActiveSelf());
    EXPECT_FLOAT_EQ(bar->GetComponent<Slider>()->Value(), trooper->HP());
    EXPECT_FLOAT_EQ(trooper->HP(), static_cast<float>(trooper->MaxHP()) - 30);

    trooper->Object()->SetPosition(trooper->Object()->Position() + Vec3(2, 0, 0));
    game.Wait(0.1);
    // The bar's parent follows a point 2.6 units above the trooper's position, compared here in
    // canvas units.
    const Vec2 over = CanvasExtensions::WorldToCanvasPosition(trooper->Object()->Position() + Vec3(0, 2.6f, 0));
    const Vec2 at = RectTransform::Of(bar->Parent())->AnchoredPosition();
    EXPECT_NEAR(at.x, over.x, 1);
    EXPECT_NEAR(at.y, over.y, 1);

    Hit(static_cast<float>(trooper->MaxHP()));
    game.Step();
    EXPECT_TRUE(trooper->IsDead());
    EXPECT_FALSE(bar->IsActiveSelf()) << "once it is dead";
}

TEST_F(BattleScenario, TheJoysticksHintGoesAtTheFirstTouchForGood) {
    game.Open("JoystickWindow");
    SceneObject* hint = Look::FindObject("JoystickWindow/Stick/Hint");
    ASSERT_TRUE(hint->IsActiveSelf());
    const Rect ring = game.LookAround().FindTarget("JoystickWindow/Stick")->rect;

    const Vec2 middle = ring.Center();
    game.Down(middle);
    // A whole width from the centre is twice the way to the edge, so the direction must be cut to
    // length 1.
    game.Move(middle + Vec2(ring.Size().x, 0));
    const Joystick* stick = Look::FindObject("JoystickWindow")->GetComponent<JoystickWindow>()->Joystick();
    EXPECT_NEAR(stick->Direction().x, 1, 1e-3) << "held at the ring however far the finger goes";
    EXPECT_FALSE(hint->IsActiveSelf());
    game.Up();
    game.Wait(0.5);
    EXPECT_EQ(stick->Direction(), Vec2(0));
    EXPECT_NEAR(glm::length(RectTransform::Of(Look::FindObject("JoystickWindow/Stick/Ring/Knob"))->AnchoredPosition()),
                0, 1);

    game.Tap(middle);
    EXPECT_FALSE(hint->IsActiveSelf());
}

TEST_F(SliderScenario, EachItemHoldsTheValuesNearestToIt) {
    const SliderControl* control = ShowStates({7, 9, 12})->Control();
    // At a midpoint the lower item wins: 0.5 gives item 0 and 0.51 item 1. Past the last value, as
    // at 2.1, the answer is that of GetItem for -1, an index with no item.
    const std::pair<float, int> cases[] = {{0, 0}, {0.5f, 0}, {0.51f, 1}, {1.5f, 1}, {1.51f, 2}, {2, 2}, {2.1f, -1}};
    for (const auto& [value, index] : cases)
        EXPECT_EQ(control->GetDesiredActiveItemFromSliderValue(value), control->GetItem(index)) << value;
    EXPECT_EQ(control->GetStateFromButton(nullptr), 0u);
    EXPECT_EQ(control->GetStateFromButton(control->GetItem(2)), 12u);
}

TEST_F(SliderScenario, AStateListedTwiceIsRefusedAndTheItemsStay) {
    SliderControl* control = ShowStates({7, 9})->Control();
    EXPECT_THROW(control->SetControlStates({3, 3}), std::invalid_argument);
    // The step gives a removal put off to the next frame the chance to show. The throw must leave
    // both old items and their states in place.
    game.Step();
    EXPECT_EQ(control->ItemsCount(), 2);
    EXPECT_EQ(control->GetStateFromButton(control->GetItem(1)), 9u);
}

TEST_F(SliderScenario, AChoiceMadeRightAfterTheShowHolds) {
    SliderControl* control = UI::ShowWindow<SliderControlWindow>(std::vector<uint32_t>{7, 9, 12})->Control();
    // Chosen before a frame has run on the newly shown window, so the first frames must not put
    // the slider back.
    control->SetActiveItemForState(12);
    game.Wait(0.2);
    EXPECT_EQ(control->GetActiveItemIndex(), 2);
    EXPECT_EQ(control->GetSlider()->Value(), 2) << "it jumps to the first choice";
}
