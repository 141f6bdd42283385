/*
 * Opens a window by its class name. Open first looks in a table of hand-written openers, which
 * supply the arguments or the game state a window needs; a name that is not there is sought among
 * the windows the UI controller has available, and is shown directly if it takes no parameters.
 * The openers work on the live session, level and player, so these must be loaded first. Some
 * change the game as they go: they add units, unlock bonuses or launch a challenge. Names lists
 * the controller's windows alone, while Open also accepts whatever else the table holds.
 */
#include "drive/SampleWindows.h"

#include <fmt/core.h>

#include <map>

#include "battle/enemies/EnemySoldier.h"
#include "battle/level/Level.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/PlayerProgress.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "foundation/config/Configs.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/Enums.h"
#include "foundation/records/conf/ConfShops.h"
#include "progression/bonuses/PlayerBonuses.h"
#include "progression/challenges/BaseChallengeMode.h"
#include "ui/bonuses/BonusesWindow.h"
#include "ui/bonuses/OfferWindows.h"
#include "ui/challenges/ChallengeResultWindow.h"
#include "ui/challenges/ChallengeRunWindows.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/city/BankWindow.h"
#include "ui/extras/ExtraWindows.h"
#include "ui/framework/UI.h"
#include "ui/framework/WindowsController.h"
#include "ui/hangar/HangarWithUpgradeWindow.h"
#include "ui/hud/TargetWindows.h"
#include "ui/launcher/TestPlayWindow.h"
#include "ui/settings/StatsWindow.h"
#include "ui/shop/ConfirmationWindow.h"
#include "ui/shop/ItemRewardWindow.h"
#include "ui/shop/MarketUI.h"
#include "ui/tutorial/TutorialBaseWindow.h"
#include "ui/wheel/WheelOfFortuneWindow.h"
#include "ui/widgets/slider/SliderControl.h"

namespace {
// A legendary skin of the market, offered as a level reward would be.
const ConfLevelRewardItem& SampleLevelReward() {
    // Static, so the returned reference stays valid after the call. Every call fills the same
    // object again.
    static ConfLevelRewardItem reward;
    const auto& shop = G::GetConfigs().Get<ConfBaseShop>("@market/skins");
    // Takes the last item in the order of the config, so the shop must hold at least one.
    reward.item = shop.confItems.back();
    reward.itemType = shop.shopType;
    reward.openPreviewIcon = reward.item->openPreviewIcon;
    reward.hidedPreviewIcon = reward.item->hidedPreviewIcon;
    return reward;
}

// Launches the level's challenge before handing it over, so the window is given a run that has
// begun. Opening either challenge window therefore starts a run in the game itself.
BaseChallengeMode* RunningChallenge() {
    G::GetLevel()->Challenge()->Launch();
    return G::GetLevel()->Challenge();
}

// Three unit kinds to choose from, the tanks chosen.
void ShowSlider() {
    // Three ids here, three icons and three turns of the loop below: change them together.
    auto* window = UI::ShowWindow<SliderControlWindow>(std::vector<uint32_t>{0, 1, 2});
    const char* icons[] = {"UI/Icons/unit_soldier", "UI/Icons/unit_tank", "UI/Icons/unit_robot"};
    for (int i = 0; i < 3; ++i)
        window->Control()->GetItem(i)->SetSpritesForStates(Sprite::Load(icons[i]), Sprite::Load(icons[i]));
    // Indices count from 0, so 1 is the second icon, the tank.
    window->Control()->SetActiveItemForState(1);
}

// A trooper beside the target, where the army's fire reaches it once the boss is down.
void ShowTrooperHealth() {
    MainFarmPoint* target = G::GetLevel()->MainFarm().Get();
    const Vec3 boss = target->Object()->Position();
    // Dropping the height keeps the direction level, so the trooper is placed at the boss's own
    // height. The camera must not be straight above the boss, or there is no direction left to
    // normalize.
    Vec3 towardsArmy = Camera::Main()->Object()->Position() - boss;
    towardsArmy.y = 0;
    auto* trooper = Assets::Create<EnemySoldier>("Bosses/Parts/HeavyTrooper");
    const Vec3 ahead = glm::normalize(towardsArmy);
    // Four units towards the camera and four to the side. With `ahead` (0, 0, 1) the cross product
    // is (-1, 0, 0), so the trooper stands at (-4, 0, 4) from the boss, about 5.7 units away.
    trooper->Object()->SetPosition(boss + ahead * 4.f + glm::cross(ahead, Vec3(0, 1, 0)) * 4.f);
    // The point looked at is below or above the camera at the boss's height, so the trooper turns
    // towards the camera without tilting.
    trooper->Object()->LookAt(boss + towardsArmy);
    // Set before the next call, which connects the trooper to this farm point's event.
    trooper->SetFarmPoint(target);
    trooper->ConnectToFarmPointEvent();
    trooper->OnInit();
    UI::ShowWindow<HPWindow>()->SetTarget(trooper, {0, 2.6f, 0});
}

// One line for each window that takes arguments or must be prepared:
//     {"ExampleWindow", [] { UI::ShowWindow<ExampleWindow>(Prize{100}); }},
std::map<std::string, void (*)()> Samples() {
    // The table is built anew on each call, but an opener's arguments are worked out only when it
    // runs, so building it needs no loaded level. The lambdas must capture nothing, or they would
    // not convert to plain function pointers.
    return {
        {"HangarWithUpgradeWindow",
         [] { UI::ShowWindow<HangarWithUpgradeWindow>(G::GetLevel()->GetHangarView().Get()); }},
        {"HelicopterWindow", [] { G::GetPlayer().AddOrUpdateClicker(EnumClickerType::HELICOPTER); }},
        {"SatelliteWindow", [] { G::GetPlayer().AddOrUpdateClicker(EnumClickerType::SATELLITE); }},
        {"BonusesUpgradeWindow",
         [] {
             G::GetPlayer().Bonuses().InitView();
             G::GetPlayer().Bonuses().Upgrades()->ToggleWindow();
         }},
        {"BonusesWindow",
         [] {
             // Unlocked in the player's own state before the window is shown, so it opens with two
             // bonuses already available.
             for (const auto type : {EnumBonusType::MONEY, EnumBonusType::ATTACK})
                 G::GetPlayer().Bonuses().Unlock(type);
             UI::ShowWindow<BonusesWindow>();
         }},
        {"RewardBonusWindow", [] { UI::ShowWindow<RewardBonusWindow>()->ShowMoney(18400, [] {}); }},
        {"WheelOfFortuneWindow",
         [] { UI::ShowWindow<WheelOfFortuneWindow>()->Init(*G::GetSession()->GetWheelOfFortune()); }},
        {"TicketsCounterWindow", [] { UI::GetOrCreateWindow<TicketsCounterWindow>()->ShowAgain(); }},
        {"ChallengeProgressWindow", [] { UI::ShowWindow<ChallengeProgressWindow>(RunningChallenge()); }},
        {"ChallengeWithBossTimerWindow", [] { UI::ShowWindow<ChallengeWithBossTimerWindow>(RunningChallenge()); }},
        {"ChallengeResultWindow",
         [] {
             // The rewards are those of the challenge's last tier, whatever tier the player has
             // reached.
             UI::ShowWindow<ChallengeResultWindow>(Save::Progress().GetCurrentOrFirstChallenge()->tiers.back().rewards);
         }},
        {"StatsWindow", [] { UI::GetOrCreateWindow<StatsWindow>()->ShowAgain(); }},
        {"BankWindow", [] { UI::ShowWindow<BankWindow>()->Init(G::GetLevel()->GetBank()); }},
        {"SliderControlWindow", ShowSlider},
        {"HPWindow", ShowTrooperHealth},
        {"MarketUI", [] { MarketUI::Open(); }},
        {"ConfirmationWindow",
         [] {
             const auto& shop = G::GetConfigs().Get<ConfBaseShop>("@market/skins");
             UI::ShowWindow<ConfirmationWindow>()->SetItemForBuy(shop.confItems.front().get());
         }},
        {"ItemRewardWindow",
         [] {
             auto* window = UI::ShowWindow<ItemRewardWindow>();
             // The item goes in before the reward section begins, so the section has something to
             // present.
             window->SetItem(SampleLevelReward());
             window->RewardSection()->Begin();
         }},
        {"TutorialWindow", [] { UI::ShowWindow<TutorialWindow>(G::GetLevel()->MainFarm().Get()); }},
        {"ChestsWindow", &TestPlayWindow::ShowChest},
        {"OfflineWindow", &TestPlayWindow::ShowOffline},
        {"DailyWindow", &TestPlayWindow::ShowDaily},
    };
}
}  // namespace

std::vector<std::string> SampleWindows::Names() {
    std::vector<std::string> names;
    // The pointer is dereferenced to get the class of the actual window; typeid of the pointer
    // itself would give the same name for all of them.
    for (const Window* window : UI::Controller().AvailableWindows()) names.push_back(TypeName(typeid(*window)));
    return names;
}

void SampleWindows::Open(const std::string& name) {
    // The table wins over the controller's list, so a window found in both is opened with its
    // preparation.
    if (const auto samples = Samples(); samples.contains(name)) return samples.at(name)();

    for (const Window* window : UI::Controller().AvailableWindows()) {
        if (TypeName(typeid(*window)) != name) continue;
        // A window that takes arguments cannot be made from its type alone, so the error asks for
        // a row in Samples.
        if (!dynamic_cast<const ParameterlessWindow*>(window))
            throw std::runtime_error(fmt::format("{} needs a line in tools/drive/SampleWindows.cpp", name));
        // The listed window only tells the type. The one to show comes from the controller, which
        // may already have it.
        Window* shown = UI::Controller().GetOrCreateWindow(typeid(*window));
        shown->Show();
        // The commander's windows are shown speaking, as the tutorial shows them.
        if (auto* tutorial = dynamic_cast<TutorialBaseWindow*>(shown)) tutorial->BeginDialog();
        return;
    }
    // Reached only when the name is in neither the table nor the controller's list.
    throw std::invalid_argument(fmt::format("there is no window \"{}\"", name));
}
