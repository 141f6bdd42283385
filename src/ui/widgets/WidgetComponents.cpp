/*
 * Registers one component type after another with Templates, in a single function that the program
 * calls when it wants them known. Several types, such as HitGame and SliderHandle, have no header
 * of their own in the list below and come in through the others.
 */
#include "ui/widgets/WidgetComponents.h"

#include "engine/resources/Templates.h"
#include "ui/widgets/TimerView.h"
#include "ui/widgets/attention/TutorialAttentionButton.h"
#include "ui/widgets/attention/UiEffects.h"
#include "ui/widgets/progress/ExpProgressBar.h"
#include "ui/widgets/progress/LevelProgression.h"
#include "ui/widgets/progress/ProgressBar.h"
#include "ui/widgets/progress/ProgressSectionCaptioned.h"
#include "ui/widgets/progress/ProgressShiftFiller.h"
#include "ui/widgets/reward/RewardSections.h"
#include "ui/widgets/reward/SkipButton.h"
#include "ui/widgets/settings/ChangeLanguage.h"
#include "ui/widgets/settings/CheckBox.h"
#include "ui/widgets/settings/LanguageItem.h"
#include "ui/widgets/slider/SliderControl.h"
#include "ui/widgets/upgrade/UpgradeAvailability.h"

void RegisterWidgetComponents() {
    // The calls are in alphabetical order with capitals before small letters, which is why
    // UIPulsing stands ahead of UiEffectPulse.
    Templates::Register<ChangeLanguage>();
    Templates::Register<CheckBox>();
    Templates::Register<CustomSlider>();
    Templates::Register<ExpProgressBar>();
    Templates::Register<HitGame>();
    Templates::Register<LanguageItem>();
    Templates::Register<LevelProgression>();
    Templates::Register<MiniGameRewardButtonsSection>();
    Templates::Register<ProgressBar>();
    Templates::Register<ProgressSectionCaptioned>();
    Templates::Register<ProgressShiftFiller>();
    Templates::Register<RewardButton>();
    // BaseRewardSection has no line here: it leaves GetRewardButton and Power pure virtual, so no
    // object of that class can be made.
    Templates::Register<RewardButtonsSection>();
    Templates::Register<RewardMiniGameButton>();
    Templates::Register<RewardTimerButton>();
    Templates::Register<SkipButton>();
    Templates::Register<SliderControl>();
    Templates::Register<SliderHandle>();
    Templates::Register<SliderItem>();
    Templates::Register<TimerRewardButtonsSection>();
    Templates::Register<TimerView>();
    Templates::Register<TutorialAttentionButton>();
    // BreathingEffect is likewise left out, as it only lends its settings and its tween to
    // UIPulsing and UiEffectPulse.
    Templates::Register<UIPulsing>();
    Templates::Register<UiEffectPulse>();
    Templates::Register<UiEffectRotate>();
    Templates::Register<UpgradeAvailability>();
}
