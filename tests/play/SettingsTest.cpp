#include "core/settings/GameSettings.h"
#include "foundation/extensions/FloatExtension.h"
#include "support/PlayScenario.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/widgets/settings/CheckBox.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {
class SettingsScenario : public PlayScenario {
protected:
    std::vector<std::string> TextsUnder(std::string_view path) {
        game.Wait(0.5);
        std::vector<std::string> texts;
        for (const auto& label : game.LookAround().texts)
            if (label.path.starts_with(path)) texts.push_back(label.text);
        return texts;
    }
};
}  // namespace

TEST_F(SettingsScenario, TheSwitchesOutlastARestart) {
    const std::string sound = "SettingsWindow/Panel/Lines/Sound/Box";
    const bool vibrated = GameSettings::VibrationIsActive();
    game.Tap("SettingsButtonWindow/Settings");
    game.Tap(sound);
    EXPECT_EQ(GameSettings::VibrationIsActive(), vibrated);
    game.Tap("SettingsWindow/Panel/Lines/Vibration/Box");

    Restart();
    game.WaitForWindow("SettingsButtonWindow");
    game.Tap("SettingsButtonWindow/Settings");
    EXPECT_FALSE(GameSettings::SoundIsActive());
    EXPECT_FALSE(Look::FindObject(sound)->GetComponent<CheckBox>()->IsChecked());
    EXPECT_NE(GameSettings::VibrationIsActive(), vibrated);
}

TEST_F(SettingsScenario, TheLegalPagesOpenInTheBrowser) {
    for (const char* button : {"SettingsButtonWindow/Settings", "SettingsWindow/Panel/Information",
                               "GDPRWindow/Panel/Privacy", "GDPRWindow/Panel/Terms"})
        game.Tap(button);
    EXPECT_THAT(game.OpenedUrls(), ElementsAre(EndsWith("/en/privacy_policy"), EndsWith("/en/terms_of_service")));
}

TEST_F(SettingsScenario, TheStatsHaveOneSetOfRowsAlsoAfterAFullScreenWindow) {
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
    game.Tap("SettingsButtonWindow/Stats");
    const auto rows = TextsUnder("StatsWindow/Panel/Rows");
    EXPECT_THAT(rows, ElementsAre("Tap", testing::Ne("0"), "Soldiers", testing::Ne("0"), "Tanks", "0", "Helicopter",
                                  "0", "Robots", "0", "Satellite", "0"));
    EXPECT_THAT(TextsUnder("StatsWindow/Panel/Total"),
                ElementsAre(EndsWith(FloatExtension::Format(G::GetPlayer().GetDamagePerSecond()))));

    HiddenWindows hidden;
    hidden.HideAll({});
    game.Wait(0.5);
    hidden.Restore();
    EXPECT_EQ(TextsUnder("StatsWindow/Panel/Rows"), rows);
}
