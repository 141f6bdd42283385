#include "drive/SampleWindows.h"

#include <fmt/core.h>

#include <map>

#include "battle/level/Level.h"
#include "core/G.h"
#include "core/Player.h"
#include "core/Session.h"
#include "core/save/Save.h"
#include "core/state/PlayerProgress.h"
#include "foundation/config/Configs.h"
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
#include "ui/framework/UI.h"
#include "ui/framework/WindowsController.h"
#include "ui/hangar/HangarWithUpgradeWindow.h"
#include "ui/hud/TargetWindows.h"
#include "ui/settings/StatsWindow.h"
#include "ui/shop/ConfirmationWindow.h"
#include "ui/shop/ItemRewardWindow.h"
#include "ui/shop/MarketUI.h"
#include "ui/wheel/WheelOfFortuneWindow.h"

namespace {
// A legendary skin of the market, offered as a level reward would be.
const ConfLevelRewardItem& SampleLevelReward() {
    static ConfLevelRewardItem reward;
    const auto& shop = G::GetConfigs().Get<ConfBaseShop>("@market/skins");
    reward.item = shop.confItems.back();
    reward.itemType = shop.shopType;
    reward.openPreviewIcon = reward.item->openPreviewIcon;
    reward.hidedPreviewIcon = reward.item->hidedPreviewIcon;
    return reward;
}

BaseChallengeMode* RunningChallenge() {
    G::GetLevel()->Challenge()->Launch();
    return G::GetLevel()->Challenge();
}

// One line for each window that takes arguments or must be prepared:
//     {"ExampleWindow", [] { UI::ShowWindow<ExampleWindow>(Prize{100}); }},
std::map<std::string, void (*)()> Samples() {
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
             UI::ShowWindow<ChallengeResultWindow>(Save::Progress().GetCurrentOrFirstChallenge()->tiers.back().rewards);
         }},
        {"StatsWindow", [] { UI::GetOrCreateWindow<StatsWindow>()->ShowAgain(); }},
        {"BankWindow", [] { UI::ShowWindow<BankWindow>()->Init(G::GetLevel()->GetBank()); }},
        {"MarketUI", [] { MarketUI::Open(); }},
        {"ConfirmationWindow",
         [] {
             const auto& shop = G::GetConfigs().Get<ConfBaseShop>("@market/skins");
             UI::ShowWindow<ConfirmationWindow>()->SetItemForBuy(shop.confItems.front().get());
         }},
        {"ItemRewardWindow",
         [] {
             auto* window = UI::ShowWindow<ItemRewardWindow>();
             window->SetItem(SampleLevelReward());
             window->RewardSection()->Begin();
         }},
        {"TutorialWindow", [] { UI::ShowWindow<TutorialWindow>(G::GetLevel()->MainFarm().Get()); }},
    };
}
}  // namespace

std::vector<std::string> SampleWindows::Names() {
    std::vector<std::string> names;
    for (const Window* window : UI::Controller().AvailableWindows()) names.push_back(TypeName(typeid(*window)));
    return names;
}

void SampleWindows::Open(const std::string& name) {
    if (const auto samples = Samples(); samples.contains(name)) return samples.at(name)();

    for (const Window* window : UI::Controller().AvailableWindows()) {
        if (TypeName(typeid(*window)) != name) continue;
        if (!dynamic_cast<const ParameterlessWindow*>(window))
            throw std::runtime_error(fmt::format("{} needs a line in tools/drive/SampleWindows.cpp", name));
        return UI::Controller().GetOrCreateWindow(typeid(*window))->Show();
    }
    throw std::invalid_argument(fmt::format("there is no window \"{}\"", name));
}
