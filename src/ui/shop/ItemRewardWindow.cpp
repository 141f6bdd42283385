/*
 * Offers a level reward and passes on the player's answer, and draws the badge that counts up
 * towards one. The window shows the item through a previewer made on first use, turns the reward
 * section's results into a status for the stored callback, and drops the preview on closing. The
 * badge takes its starting percentage from SetItem, and FillTo animates from there and announces
 * the end through an event.
 */
#include "ui/shop/ItemRewardWindow.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/tween/Tweens.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfShops.h"
#include "ui/shop/ItemPreviewers.h"

void ItemRewardWindow::Describe(Fields& fields) {
    fields("previewSlot", _previewSlot)("rewardButtonsSection", _rewardButtonsSection);
}

void ItemRewardWindow::OnInit() {
    _rewardButtonsSection->SetCallback([this](EnumRewardResult result) { OnRewardSectionResult(result); });
    _itemPreviewContainer = Assets::Create(PreviewContainerPath, _previewSlot);
    OnClose.Connect(this, &ItemRewardWindow::AfterCloseAction);
}

void ItemRewardWindow::SetItem(const ConfLevelRewardItem& rewardItem) {
    GetOrCreatePreviewerForItem(rewardItem)->ChangeItem(rewardItem.item.get(), false);
}

// The item type is read only while there is no previewer. Later calls get the same one back until
// AfterCloseAction clears it.
BaseItemPreviewer* ItemRewardWindow::GetOrCreatePreviewerForItem(const ConfLevelRewardItem& item) {
    if (!_itemPreviewer) {
        _itemPreviewer = FactorySectionItemPreview::CreateItemPreview(item.itemType);
        _itemPreviewer->Object()->SetParent(_itemPreviewContainer, Keep::LocalPlacement);
    }
    return _itemPreviewer;
}

void ItemRewardWindow::OnRewardSectionResult(EnumRewardResult result) {
    switch (result) {
        case EnumRewardResult::NEED_REWARD: return OnPlayerNeedReward();
        case EnumRewardResult::FAIL: return OnPlayerFailReward();
        case EnumRewardResult::SKIP: return OnPlayerSkipReward();
    }
    // Reached only by a value that none of the cases names, since each case returns.
    throw std::out_of_range(fmt::format("result: {}", static_cast<int>(result)));
}

void ItemRewardWindow::OnPlayerNeedReward() {
    if (_callback) _callback(RewardStatus::PlayerNeedsReward);
}

void ItemRewardWindow::OnPlayerSkipReward() {
    if (_callback) _callback(RewardStatus::PlayerRefused);
}

// A failure does not reach the callback: the section begins again and the offer stays open.
void ItemRewardWindow::OnPlayerFailReward() {
    _rewardButtonsSection->Begin();
}

void ItemRewardWindow::AfterCloseAction(Window* /*window*/) {
    OnClose.Disconnect(this);
    // The previewer was parented under this container, so it has no destroy call of its own.
    if (_itemPreviewContainer) _itemPreviewContainer->Destroy();
    _itemPreviewer = nullptr;
}

void LevelRewardFiller::Describe(Fields& fields) {
    fields("fillingTime", _fillingTime)("background", _backgroundImage)("filling", _fillingImage)("progressText",
                                                                                                  _progressText);
}

// Call it before FillTo, which counts the text from the start stored here. Progress is in percent
// while the fill amount is a fraction, so 40 gives 0.4 and "40%".
void LevelRewardFiller::SetItem(const ConfLevelRewardItem& item, float startProgress) {
    _startProgress = startProgress;
    _backgroundImage->SetSprite(item.hidedPreviewIcon);
    _fillingImage->SetSprite(item.openPreviewIcon);
    _fillingImage->SetFillAmount(startProgress / 100);
    SetProgressText(startProgress);
}

void LevelRewardFiller::SetProgressText(float progress) {
    _progressText->SetText(fmt::format("{:.0f}%", progress));
}

// Picture and text run side by side with the same time and easing, so they agree on the way: from
// 40 to 60 the fill goes from 0.4 to 0.6 as the text counts from 40% to 60%. The sequence is tied
// to this object, so the kill stops an earlier one from driving the same image and label.
void LevelRewardFiller::FillTo(float progress) {
    Tweens::Kill(this);
    Tweens::NewSequence(this)
        .Append(Tweens::Property(_fillingImage.Get(), &Image::FillAmount, &Image::SetFillAmount, progress / 100,
                                 _fillingTime, Ease::OutQuad))
        .Join(Tweens::Value(
            this, _startProgress, progress, _fillingTime, [this](float value) { SetProgressText(value); },
            Ease::OutQuad))
        .OnComplete([this] { OnFillEnded(); });
}
