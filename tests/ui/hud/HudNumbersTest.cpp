/*
 * Checks that numbers on the HUD follow the language, with a decimal point in English and a comma
 * in Spanish. Both tests change the language under a text already written, while its value stays
 * the same, so only the change of language can be the reason to write it again.
 */
#include "engine/canvas/Label.h"
#include "support/EngineTest.h"
#include "ui/UiComponents.h"
#include "ui/hud/FarmIndicator.h"
#include "ui/hud/TargetWindows.h"

namespace {

class HudNumbersTest : public EngineTest {
protected:
    HudNumbersTest() { RegisterUiComponents(); }
};

TEST_F(HudNumbersTest, DamageNumbersAreWrittenAgainInANewLanguage) {
    // Rounded to tenths: 19.84 and 19.81 both give 19.8.
    EXPECT_EQ(FarmIndicator::GetText(19.84f), "19.8");
    EXPECT_EQ(FarmIndicator::GetText(19.81f), "19.8") << "the same text for the same tenth";

    ResultFarmInfo hit;
    hit.Loot = 19.84f;
    hit.SendInfo.TextData.LifeTime = 1;
    auto* rising = Instantiate("from: UI/Hud/DamageNumber")->GetComponent<FarmIndicator>();
    rising->Init(hit, {0, 0});
    const Label& counter = *rising->GetComponent<Label>();
    EXPECT_EQ(counter.Text(), "19.8");

    Localization::SetCurrentLanguage("Español");
    // No frame has run since the change, so the label must be rewritten by the change itself.
    EXPECT_EQ(counter.Text(), "19,8") << "one that is rising";
    EXPECT_EQ(FarmIndicator::GetText(19.84f), "19,8") << "and the next";
    Localization::SetCurrentLanguage("English");
    EXPECT_EQ(FarmIndicator::GetText(19.84f), "19.8");
}

TEST_F(HudNumbersTest, TheBossHealthThatHasNotMovedIsWrittenAgainInANewLanguage) {
    auto* window = Instantiate("from: UI/Windows/MainFarmerHpWindow")->GetComponent<MainFarmerHpWindow>();
    window->Init();
    window->SetHealthPercentFunc([] { return 0.5f; });
    // Constant on purpose: the window sees no new amount that would make it refresh. 1500 is
    // written in thousands, as 1.5K.
    window->SetHealthAmountFunc([] { return 1500.f; });
    window->ShowBar();
    RunFrames();
    const Label& amount = *window->Object()->Find("Health/Amount")->GetComponent<Label>();
    EXPECT_EQ(amount.Text(), "1.5K");

    Localization::SetCurrentLanguage("Español");
    // Unlike the damage number, this bar is given a frame in which to rewrite its text.
    RunFrames();
    EXPECT_EQ(amount.Text(), "1,5K");
}

}  // namespace
