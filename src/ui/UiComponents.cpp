/*
 * Registers the window, view and button classes of the interface with Templates, one call for each
 * class. The framework and the widgets come first through registration functions of their own, and
 * the rest are listed here by hand. The calls pass nothing to each other and return nothing that
 * is used, so the list is plain straight-line code. A new component needs two edits: the include
 * that declares its class, and a line below.
 */
#include "ui/UiComponents.h"

#include "engine/resources/Templates.h"
#include "ui/bonuses/BonusButton.h"
#include "ui/bonuses/BonusUpgradeCard.h"
#include "ui/bonuses/BonusesUpgradeWindow.h"
#include "ui/bonuses/BonusesWindow.h"
#include "ui/bonuses/OfferWindows.h"
#include "ui/challenges/ChallengeAcceptWindow.h"
#include "ui/challenges/ChallengeResultWindow.h"
#include "ui/challenges/ChallengeRunWindows.h"
#include "ui/challenges/TicketWindows.h"
#include "ui/chests/ChestsWindow.h"
#include "ui/city/BankWindow.h"
#include "ui/city/ChangeLocationWindow.h"
#include "ui/city/CityMergeWindow.h"
#include "ui/city/CityWindow.h"
#include "ui/city/LabWindow.h"
#include "ui/daily/DailyOfferView.h"
#include "ui/daily/DailyRewardSection.h"
#include "ui/daily/DailyWindow.h"
#include "ui/daily/RewardsWindow.h"
#include "ui/dev/CheatsHotkeys.h"
#include "ui/extras/ExtraWindows.h"
#include "ui/framework/FrameworkComponents.h"
#include "ui/hangar/HangarButtonWindow.h"
#include "ui/hangar/HangarWithUpgradeWindow.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/hud/EnvironmentProgressionWindow.h"
#include "ui/hud/FarmIndicator.h"
#include "ui/hud/LootSubWindow.h"
#include "ui/hud/NewEnvironmentProgressionWindow.h"
#include "ui/hud/TargetWindows.h"
#include "ui/launcher/TestPlayWindow.h"
#include "ui/level/LevelEndWindows.h"
#include "ui/market/GameMarketContent.h"
#include "ui/market/GameMarketSection.h"
#include "ui/market/GameMarketTable.h"
#include "ui/market/GameMarketWindow.h"
#include "ui/market/rows/GameMarketFieldView.h"
#include "ui/market/rows/MergeInfoFields.h"
#include "ui/market/rows/PurchaseFields.h"
#include "ui/market/rows/SkillsHeaders.h"
#include "ui/merge/MergeButtonWindow.h"
#include "ui/merge/MergeResultWindow.h"
#include "ui/merge/TierView.h"
#include "ui/merge/TierViewWindow.h"
#include "ui/merge/TotalDamageWindows.h"
#include "ui/offline/OfflineWindow.h"
#include "ui/prompts/AdBreakWindows.h"
#include "ui/prompts/RateUsWindow.h"
#include "ui/settings/SettingsWindows.h"
#include "ui/settings/StatsWindow.h"
#include "ui/shop/ConfirmationWindow.h"
#include "ui/shop/ItemPreviewers.h"
#include "ui/shop/ItemRewardWindow.h"
#include "ui/shop/MarketUI.h"
#include "ui/shop/ShopItemUI.h"
#include "ui/start/BuffSection.h"
#include "ui/start/MainWindow.h"
#include "ui/tutorial/TutorialBaseWindow.h"
#include "ui/units/ChargeWindows.h"
#include "ui/units/RobotPowerWindow.h"
#include "ui/wheel/OfferButtons.h"
#include "ui/wheel/UsageSuggestionUI.h"
#include "ui/wheel/WheelOfFortuneUI.h"
#include "ui/wheel/WheelOfFortuneWindow.h"
#include "ui/widgets/WidgetComponents.h"
#include "ui/widgets/anchored/AnchoredWidgets.h"
#include "ui/widgets/upgrade/UpgradeField.h"

// Has to run before templates that hold these components are created. It takes no arguments and
// reports no result to its caller.
void RegisterUiComponents() {
    // These two calls cover whole groups, so a component added to one of those groups belongs in
    // its function rather than in this list.
    RegisterWindowFrameworkComponents();
    RegisterWidgetComponents();
    // The class is given as the template argument and nothing else is passed, so a class that is
    // renamed must be renamed here too, while moving it to another header only changes the
    // include.
    Templates::Register<RobotPowerWindow>();
    Templates::Register<HangarTankUpgradeView>();
    Templates::Register<HangarWithUpgradeWindow>();
    Templates::Register<HangarButtonWindow>();
    Templates::Register<HangarWindow>();
    Templates::Register<MergeButtonWindow>();
    // Parts that sit inside a window are listed as well as the window: registering
    // MergeResultWindow names that one class and says nothing of the indicator.
    Templates::Register<MergeResultIndicator>();
    Templates::Register<MergeResultWindow>();
    // Related classes each need a call. Register<MergeTotalDamageWindow> and
    // Register<TankMergeTotalDamageWindow> are separate instantiations, and neither stands in for
    // the other, whatever the classes share.
    Templates::Register<TankMergeTotalDamageWindow>();
    Templates::Register<MergeTotalDamageWindow>();
    Templates::Register<TankTierViewWindow>();
    Templates::Register<TierViewWindow>();
    Templates::Register<StarView>();
    Templates::Register<TierView>();
    Templates::Register<SatelliteWindow>();
    Templates::Register<HelicopterWindow>();
    // The market is split into many small classes, from the window down to single fields. A
    // template that uses several of them needs every one of those lines, so keep them together
    // when changing the market.
    Templates::Register<GameMarketWindow>();
    Templates::Register<GameMarketSection>();
    Templates::Register<GameMarketButton>();
    Templates::Register<GameMarketContent>();
    Templates::Register<GameMarketTab>();
    Templates::Register<GameMarketTable>();
    Templates::Register<GameMarketFieldView>();
    // Each kind of field or header in a market row is a class of its own, so a new kind means a
    // new line here and not a new value somewhere in GameMarketFieldView.
    Templates::Register<GameMarketUpgradeField>();
    Templates::Register<GameMarketSpellbookField>();
    Templates::Register<GameMarketSkillField>();
    Templates::Register<GameMarketMergeInfoField>();
    Templates::Register<GameMarketTankMergeInfoField>();
    Templates::Register<GameMarketDefaultSkillsHeader>();
    Templates::Register<GameMarketRobotSkillsHeader>();
    // The header of this one lies under ui/widgets, but it is registered here directly, so look in
    // both places before adding a widget.
    Templates::Register<UpgradeField>();
    Templates::Register<CoinsCounterWindow>();
    Templates::Register<CoinCamera>();
    Templates::Register<FarmIndicator>();
    Templates::Register<MainFarmerHpWindow>();
    Templates::Register<FarmResultWindow>();
    Templates::Register<FarmUIHitBoxWindow>();
    Templates::Register<TutorialWindow>();
    Templates::Register<NewEnvironmentProgressionWindow>();
    Templates::Register<EnvironmentIconView>();
    Templates::Register<AnchorToTarget>();
    Templates::Register<UIFollower>();
    Templates::Register<UIHitBox>();
    Templates::Register<ChallengeAcceptWindow>();
    Templates::Register<ChallengeResultWindow>();
    Templates::Register<ChallengeRewardTier>();
    Templates::Register<ChallengeRewardItem>();
    Templates::Register<ChallengeProgressWindow>();
    Templates::Register<ChallengeWithBossTimerWindow>();
    Templates::Register<ChallengeProgressSection>();
    Templates::Register<TicketButtonWindow>();
    Templates::Register<TicketsCounterWindow>();
    Templates::Register<TicketRewardView>();
    Templates::Register<Flowchart>();
    // The tutorial steps have a window class each. A further step with its own class needs its own
    // line.
    Templates::Register<TutorialBeginWindow>();
    Templates::Register<TutorialHireWindow>();
    Templates::Register<TutorialChallengeWindow>();
    Templates::Register<TutorialBankWindow>();
    Templates::Register<TutorialMergeWindow>();
    Templates::Register<TutorialAirstrikeBonusWindow>();
    // BonusesWindow creates its buttons from a Template<BonusButton>, so the bar depends on both
    // this line and the next.
    Templates::Register<BonusesWindow>();
    Templates::Register<BonusButton>();
    Templates::Register<BonusesUpgradeButtonWindow>();
    // The same holds here: the window fills its rows from a Template<BonusUpgradeCard>, and the
    // card is registered just below.
    Templates::Register<BonusesUpgradeWindow>();
    Templates::Register<BonusUpgradeCard>();
    // One header, OfferWindows.h, declares this window and the next. An include can bring in
    // several components, so the includes and the calls do not match one to one.
    Templates::Register<RewardBonusWindow>();
    Templates::Register<RewardAirStrikeWindow>();
    Templates::Register<RewardsWindow>();
    Templates::Register<RewardsSection>();
    Templates::Register<DailyRewardSection>();
    Templates::Register<DailyRewardView>();
    Templates::Register<DailyOfferView>();
    Templates::Register<DailyItemUI>();
    Templates::Register<WheelOfFortuneWindow>();
    Templates::Register<WheelOfFortuneUI>();
    Templates::Register<WheelOfFortuneItemUI>();
    Templates::Register<UsageSuggestionUI>();
    Templates::Register<PriceOffersSection>();
    // The offer buttons differ by class, not by a setting, hence a line for each.
    Templates::Register<FreeOfferButton>();
    Templates::Register<AdsOfferButton>();
    Templates::Register<ConsumableOfferButton>();
    Templates::Register<ChangeLocationWindow>();
    Templates::Register<CityWindow>();
    Templates::Register<CityMergeWindow>();
    Templates::Register<CityMergeButton>();
    Templates::Register<CityBuildingView>();
    Templates::Register<BankWindow>();
    Templates::Register<UIBankSection>();
    Templates::Register<BankProgressArea>();
    Templates::Register<UpgradesArea>();
    Templates::Register<LabWindow>();
    Templates::Register<UILabSection>();
    Templates::Register<UILabResearchElement>();
    Templates::Register<EnvironmentProgressionItem>();
    Templates::Register<EnvironmentProgressionWindow>();
    Templates::Register<LootSubWindow>();
    Templates::Register<LootSubWindowItem>();
    Templates::Register<SettingsButtonWindow>();
    Templates::Register<SettingsWindow>();
    Templates::Register<GDPRWindow>();
    Templates::Register<StatsWindow>();
    Templates::Register<ClickInfo>();
    // Both variants are registered, whichever of them the game shows, so the choice between them
    // can be made elsewhere and later.
    Templates::Register<AdBreakWindowVariant1>();
    Templates::Register<AdBreakWindowVariant2>();
    Templates::Register<CrossPromoPreview>();
    Templates::Register<RateUsWindow>();
    Templates::Register<RateUsStars>();
    Templates::Register<TestPlayWindow>();
    Templates::Register<MainWindow>();
    Templates::Register<BuffSection>();
    Templates::Register<BuffPresenter>();
    Templates::Register<WinWindow>();
    Templates::Register<LoseWindow>();
    Templates::Register<ChestsWindow>();
    Templates::Register<ChestView>();
    Templates::Register<OfflineWindow>();
    Templates::Register<OfflineRewardSection>();
    Templates::Register<DailyWindow>();
    // No build condition surrounds this line or the one for TestPlayWindow, so both classes are
    // registered in every build that compiles this function.
    Templates::Register<CheatsHotkeys>();
    Templates::Register<SliderControlWindow>();
    Templates::Register<JoystickWindow>();
    Templates::Register<HPWindow>();
    Templates::Register<ExpLevelProgressesWindow>();
    Templates::Register<MarketUI>();
    Templates::Register<ShopTab>();
    Templates::Register<BaseMarketSectionUI>();
    Templates::Register<SectionPreview>();
    Templates::Register<ShopPageUI>();
    Templates::Register<ShopItemUI>();
    Templates::Register<ConfirmationWindow>();
    Templates::Register<ConsumableItemPreviewer>();
    Templates::Register<SkinItemPreviewer>();
    Templates::Register<ItemRewardWindow>();
    Templates::Register<LevelRewardFiller>();
}
