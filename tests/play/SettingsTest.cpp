/*
 * Drives the settings, legal, stats and market windows by tapping object paths, then reads back
 * labels, opened pages and saved switches. The fixture's helpers turn a path into the texts drawn
 * under it and change the language through the same taps a player makes. Tests share one running
 * game, so the window a tap leaves open decides which paths the next tap can reach.
 */
#include <regex>

#include "core/save/Save.h"
#include "core/settings/GameSettings.h"
#include "core/state/Inventory.h"
#include "foundation/extensions/FloatExtension.h"
#include "support/PlayScenario.h"
#include "ui/framework/HiddenWindows.h"
#include "ui/widgets/settings/CheckBox.h"

using testing::ElementsAre;
using testing::EndsWith;

namespace {
class SettingsScenario : public PlayScenario {
protected:
    // Waits half a second so that a window opened by the last tap has drawn its labels. The match
    // is on the path's beginning, so a path also takes in siblings whose names start with the same
    // text.
    std::vector<std::string> TextsUnder(std::string_view path) {
        game.Wait(0.5);
        std::vector<std::string> texts;
        for (const auto& label : game.LookAround().texts)
            if (label.path.starts_with(path)) texts.push_back(label.text);
        return texts;
    }

    // Gives the first label under the path, or an empty string when there is none, so that a
    // missing label shows up as a failed comparison.
    std::string TextAt(std::string_view path) {
        const auto texts = TextsUnder(path);
        return texts.empty() ? "" : texts.front();
    }

    // Leaves the settings window open, so the caller closes it before working with what lies
    // beneath.
    void ChooseLanguage(const std::string& name) {
        game.Tap("SettingsButtonWindow/Settings");
        game.Tap("SettingsWindow/Panel/Lines/Language/Choice");
        game.Tap("SettingsWindow/Panel/Lines/Language/Choice/DropdownList/List/" + name);
    }
};
}  // namespace

TEST_F(SettingsScenario, TheSwitchesOutlastARestart) {
    const std::string sound = "SettingsWindow/Panel/Lines/Sound/Box";
    // The vibration switch is compared with its own earlier state, while sound is expected to
    // start on, as one tap must leave it off.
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
    // The order matters: the first two taps open the windows that hold the buttons after them.
    for (const char* button : {"SettingsButtonWindow/Settings", "SettingsWindow/Panel/Information",
                               "GDPRWindow/Panel/Privacy", "GDPRWindow/Panel/Terms"})
        game.Tap(button);
    EXPECT_THAT(game.OpenedUrls(), ElementsAre(EndsWith("/en/privacy_policy"), EndsWith("/en/terms_of_service")));
}

TEST_F(SettingsScenario, TheStatsHaveOneSetOfRowsAlsoAfterAFullScreenWindow) {
    // One soldier gives that row a value, while the rows from tanks on stay at 0.
    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SIMPLE);
    game.Tap("SettingsButtonWindow/Stats");
    const auto rows = TextsUnder("StatsWindow/Panel/Rows");
    EXPECT_THAT(rows, ElementsAre("Tap", testing::Ne("0"), "Soldiers", testing::Ne("0"), "Tanks", "0", "Helicopter",
                                  "0", "Robots", "0", "Satellite", "0"));
    EXPECT_THAT(TextsUnder("StatsWindow/Panel/Total"),
                ElementsAre(EndsWith(FloatExtension::Format(G::GetPlayer().GetDamagePerSecond()))));

    // Hiding and restoring stands in for a full screen window. A second set of rows would make the
    // later list longer than the first.
    HiddenWindows hidden;
    hidden.HideAll({});
    game.Wait(0.5);
    hidden.Restore();
    EXPECT_EQ(TextsUnder("StatsWindow/Panel/Rows"), rows);
}

TEST_F(SettingsScenario, NumbersOnTheScreenTakeTheDecimalMarkOfTheChosenLanguage) {
    const std::string coins = "CoinsCounterWindow/Pill/Label",
                      info = "GameMarketWindow/Dock/Panels/PANZER/Panel/Tables/Upgrades/Rows/UpgradeField/Info";
    // Both patterns need a digit on each side of the mark, so punctuation in the label's words
    // does not count.
    const std::regex point(R"(\d\.\d)"), comma(R"(\d,\d)");
    Save::Inventory().SetConsumableItem(EnumConsumable::COIN, 1500);
    EXPECT_EQ(TextAt(coins), "1.5K");

    // Nothing earns coins yet, so only the change of language can rewrite the counter.
    ChooseLanguage("Español");
    EXPECT_EQ(TextAt(coins), "1,5K");
    game.Tap("SettingsWindow/Panel/Close");

    G::GetPlayer().AddOrUpdateClicker(EnumClickerType::PANZER);
    OpenSection(EnumClickerType::PANZER);
    const std::string spanish = TextAt(info);
    EXPECT_THAT(spanish, testing::HasSubstr("Recarga: "));
    EXPECT_TRUE(std::regex_search(spanish, comma)) << spanish;
    EXPECT_FALSE(std::regex_search(spanish, point)) << spanish;

    // And back, while the market is open.
    ChooseLanguage("English");
    // The market was opened in Spanish and has stayed open, so this label must have been rewritten
    // in place.
    const std::string english = TextAt(info);
    EXPECT_THAT(english, testing::HasSubstr("Reload: "));
    EXPECT_TRUE(std::regex_search(english, point)) << english;
    EXPECT_FALSE(std::regex_search(english, comma)) << english;
    EXPECT_THAT(TextAt(coins), testing::Not(testing::HasSubstr(",")));
}
