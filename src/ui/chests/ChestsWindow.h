// The chests game: nine closed chests, each opened with a key (a ticket) to show its coins. When the keys run out the
// player takes the coins, or watches a video for three more keys.
#pragma once

#include "engine/canvas/Sprite.h"
#include "progression/city/ChestsGenerator.h"
#include "ui/framework/Window.h"

class Button;
class Image;
class Label;
class ScreenCoins;

class ChestView : public Component {
public:
    Event<> OnClick;

    void SetCloseView();
    void SetOpenView(std::string value);
    bool IsOpen() const;

private:
    void Describe(Fields& fields) override;
    void Awake() override;

    Ref<Button> _button;
    Ref<Image> _icon;
    Ref<SceneObject> _openVFX;
    // Its parent is the badge of the prize.
    Ref<Label> _message;
    Sprite _closedIcon;
    Sprite _openedIcon;
};

class ChestsWindow : public ParameterWindow<ChestsGenerator> {
public:
    // In front of the HUD, with the other popups.
    int ZOrder() const override { return -10; }
    static constexpr int KEYS_FOR_VIDEO = 3;
    static constexpr int MAX_VIDEOS = 2;

private:
    void Describe(Fields& fields) override;
    void OnInit() override;
    void OnShow(ChestsGenerator generator) override;
    void OnHidden() override;
    void Update() override;

    void FillGrid(const std::vector<int>& values);
    void CreateView(const std::vector<int>& target, SceneObject* parent, int firstIndex);
    void TryOpenChest(ChestView* view, int prizeValue);
    void OpenChest(int value);
    void ChangeKeysView(bool status);
    void DisableKeyView();
    void SyncKeysButton();
    void TakeKeysForAds();
    void OnPlayerNeedReward();
    void Claim();
    void PayRewards();
    void StartClosing();
    Routine Closing();
    Routine KeysPulse();
    Routine ShowClaimButtonLater();

    Template<ChestView> _viewPrefab;
    Ref<SceneObject> _title;
    Ref<SceneObject> _message;
    Ref<Button> _keysButton;
    Ref<Button> _claimButton;
    Ref<SceneObject> _key1;
    Ref<SceneObject> _key2;
    Ref<SceneObject> _key3;
    Ref<Image> _keysRewardIcon;
    Ref<Image> _keysLoadIcon;
    Ref<SceneObject> _row1;
    Ref<SceneObject> _row2;
    Ref<SceneObject> _row3;
    Ref<SceneObject> _buttons;
    Ref<SceneObject> _counter;
    Ref<ScreenCoins> _screenCoins;

    RoutineHandle _keysPulse;
    RoutineHandle _claimTimer;
    // Opened and not yet paid.
    int _rewardCount = 0;
    int _keysAdsRewardCount = 0;
    bool _windowClosing = false;
};
