// Level rewards of cosmetic items: the window that offers one for a rewarded video, and the badge that fills up as
// levels bring the item nearer.
#pragma once

#include "ui/framework/HiddenWindows.h"
#include "ui/framework/Window.h"
#include "ui/widgets/reward/BaseRewardSection.h"

class BaseItemPreviewer;
class Image;
class Label;
struct ConfLevelRewardItem;

enum class RewardStatus : int32_t { PlayerNeedsReward, PlayerRefused };
using RewardWindowResult = std::function<void(RewardStatus)>;

// It never begins its reward section itself: whoever shows it does, once it has set the item and the callback.
class ItemRewardWindow : public ParameterlessWindow {
public:
    static constexpr std::string_view PreviewContainerPath = "UI/ItemPreviews/ItemPreviewContainer";

    int ZOrder() const override { return 0; }
    bool NeedShowBackground() const override { return true; }
    bool CanBeClosedByBackground() const override { return false; }

    void SetCallback(RewardWindowResult callback) { _callback = std::move(callback); }
    // Never as a silhouette: the player is being offered it.
    void SetItem(const ConfLevelRewardItem& rewardItem);
    BaseRewardSection* RewardSection() const { return _rewardButtonsSection; }
    BaseItemPreviewer* Previewer() const { return _itemPreviewer; }
    SceneObject* PreviewContainer() const { return _itemPreviewContainer; }

    void OnRewardSectionResult(EnumRewardResult result);
    void OnPlayerNeedReward();
    void OnPlayerSkipReward();
    void OnPlayerFailReward();

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    // The offer has the screen to itself while it is open.
    void OnShowed() override { _hiddenWindows.HideAll({this}); }
    void OnHidden() override { _hiddenWindows.Restore(); }
    BaseItemPreviewer* GetOrCreatePreviewerForItem(const ConfLevelRewardItem& item);
    void AfterCloseAction(Window* window);

    Ref<SceneObject> _previewSlot;
    Ref<SceneObject> _itemPreviewContainer;
    Ref<BaseItemPreviewer> _itemPreviewer;
    RewardWindowResult _callback;
    Ref<BaseRewardSection> _rewardButtonsSection;
    HiddenWindows _hiddenWindows;
};

class LevelRewardFiller : public Component {
public:
    Event<> OnCompletedFilling;

    void SetItem(const ConfLevelRewardItem& item, float startProgress);
    void SetProgressText(float progress);
    // Fills the picture and counts the text up to `progress` percent over the filling time.
    void FillTo(float progress);

private:
    void Describe(Fields& fields) override;
    void OnFillEnded() { OnCompletedFilling(); }

    float _fillingTime = 2;
    float _startProgress = 0;
    Ref<Image> _backgroundImage, _fillingImage;
    Ref<Label> _progressText;
};
