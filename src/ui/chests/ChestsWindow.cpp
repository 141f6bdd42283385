/*
 * Runs a grid of chests that are opened with keys and pays the coins found in them. A tap goes
 * through TryOpenChest, which spends a key and adds the prize to _rewardCount; the coins reach the
 * inventory later, through Claim or OnHidden. Update waits until the keys run out and then swaps
 * the key counter for the video and claim buttons. The routines handle the pulsing button and the
 * farewell, and _windowClosing keeps Update from putting the buttons back during the latter.
 */
#include "ui/chests/ChestsWindow.h"

#include "battle/loot/LootCoin.h"
#include "core/save/Save.h"
#include "core/state/Inventory.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/controls/Button.h"
#include "engine/math/Saturate.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/Tween.h"
#include "services/ads/Ads.h"
#include "ui/framework/UI.h"
#include "ui/hud/CoinsCounterWindow.h"
#include "ui/start/MainWindow.h"

namespace {

constexpr int SCREEN_COINS = 15;
constexpr float CLAIM_BUTTON_DELAY = 3;

// Each key slot holds the full key, then the empty one.
SceneObject* FullKey(const SceneObject* slot) {
    // The order of the children in the slot is fixed: swapping them in the layout would turn the
    // key display round.
    return slot->Children().at(0);
}
SceneObject* EmptyKey(const SceneObject* slot) {
    return slot->Children().at(1);
}

// A key is a TICKET in the saved inventory, so whatever else adds or removes tickets changes the
// number of chests that can be opened.
uint64_t Keys() {
    return Save::Inventory().GetConsumableItemAmount(EnumConsumable::TICKET);
}

}  // namespace

void ChestView::Describe(Fields& fields) {
    fields("icon", _icon)("openVFX", _openVFX)("message", _message);
    fields("closedIcon", _closedIcon)("openedIcon", _openedIcon);
}

void ChestView::Awake() {
    _button = GetComponent<Button>();
    _button->OnClick.Connect(this, [this] { OnClick(); });
}

void ChestView::SetCloseView() {
    _icon->SetSprite(_closedIcon);
    _message->Object()->Parent()->SetActive(false);
    _openVFX->SetActive(false);
}

void ChestView::SetOpenView(std::string value) {
    _icon->SetSprite(_openedIcon);
    _message->SetText(std::move(value));
    _message->Object()->Parent()->SetActive(true);
    _openVFX->SetActive(true);
}

// The sprite is the only record of the state, so the open and closed icons must be different, and
// a new view needs SetCloseView before its first tap.
bool ChestView::IsOpen() const {
    return _icon->GetSprite() == _openedIcon;
}

void ChestsWindow::Describe(Fields& fields) {
    fields("view", _viewPrefab)("title", _title)("message", _message);
    fields("keysButton", _keysButton)("claimButton", _claimButton);
    fields("key1", _key1)("key2", _key2)("key3", _key3);
    fields("keysRewardIcon", _keysRewardIcon)("keysLoadIcon", _keysLoadIcon);
    fields("row1", _row1)("row2", _row2)("row3", _row3);
    fields("buttons", _buttons)("counter", _counter);
}

void ChestsWindow::OnInit() {
    _screenCoins = Object()->AddComponent<ScreenCoins>();
    _keysButton->OnClick.Connect(this, &ChestsWindow::TakeKeysForAds);
    _claimButton->OnClick.Connect(this, &ChestsWindow::Claim);
}

// Puts back what an earlier showing may have left hidden or counted. The prize total is not reset
// here, since PayRewards sets it to zero whenever it pays.
void ChestsWindow::OnShow(ChestsGenerator generator) {
    _windowClosing = false;
    _keysAdsRewardCount = 0;
    _buttons->SetActive(false);
    _counter->SetActive(true);
    _message->SetActive(true);
    _title->SetActive(true);
    ChangeKeysView(true);
    _keysButton->Object()->SetActive(true);
    SyncKeysButton();
    _claimButton->Object()->SetActive(false);
    FillGrid(generator.Rewards);
}

void ChestsWindow::OnHidden() {
    // Covers a window that goes away without a claim. After a claim the total is already 0, so
    // nothing is paid twice.
    PayRewards();
    // With the handle cleared, Update can start a new pulse at the next showing.
    _keysPulse = {};
}

// The second number is the index of the row's first prize, so the rows are laid out for three
// slots each and the list for nine prizes.
void ChestsWindow::FillGrid(const std::vector<int>& values) {
    CreateView(values, _row1, 0);
    CreateView(values, _row2, 3);
    CreateView(values, _row3, 6);
}

void ChestsWindow::CreateView(const std::vector<int>& target, SceneObject* parent, int firstIndex) {
    for (SceneObject* slot : parent->Children()) {
        for (SceneObject* old : slot->Children()) old->Destroy();
        // The slot at place 1 of the second row takes prize 3 + 1 = 4. A list that is too short
        // throws here and does not leave a chest without a prize.
        const int prize = target.at(firstIndex + slot->SiblingIndex());
        ChestView* view = Assets::Create(_viewPrefab, slot);
        view->SetCloseView();
        // The prize is captured by value, because the list belongs to the generator that OnShow
        // received and is gone before the first tap.
        view->OnClick.Connect(this, [this, view = Ref<ChestView>(view), prize] { TryOpenChest(view, prize); });
    }
}

void ChestsWindow::TryOpenChest(ChestView* view, int prizeValue) {
    // OpenChest does not check for a key itself, so this test has to come first. An open chest is
    // refused too, or its prize could be collected again.
    if (Keys() == 0 || view->IsOpen()) return;
    view->SetOpenView(std::to_string(prizeValue));
    DisableKeyView();
    OpenChest(prizeValue);
}

void ChestsWindow::OpenChest(int value) {
    Save::Inventory().RemoveConsumableItem(EnumConsumable::TICKET, 1);
    // Nothing is paid yet: prizes of 50 and 120 make a total of 170 that waits for PayRewards. The
    // sum saturates and cannot wrap round.
    _rewardCount = SaturatingAdd(_rewardCount, value);
}

// Touches as many slots as there are keys, three at most. With 2 keys the first two slots change
// and the third keeps its look; with 5 keys all three change.
void ChestsWindow::ChangeKeysView(bool status) {
    const SceneObject* slots[] = {_key1, _key2, _key3};
    const auto shown = static_cast<int>(std::min<uint64_t>(Keys(), std::size(slots)));
    for (int i = 0; i < shown; ++i) {
        FullKey(slots[i])->SetActive(status);
        EmptyKey(slots[i])->SetActive(!status);
    }
}

// Empties the rightmost slot that still shows a full key, one for each chest. With more keys than
// slots it ends up finding none, and the chest opens all the same.
void ChestsWindow::DisableKeyView() {
    for (const SceneObject* slot : {_key3.Get(), _key2.Get(), _key1.Get()}) {
        if (!FullKey(slot)->IsActiveSelf()) continue;
        FullKey(slot)->SetActive(false);
        EmptyKey(slot)->SetActive(true);
        return;
    }
}

void ChestsWindow::SyncKeysButton() {
    const bool ready = Ads::HasRewardVideo();
    _keysButton->SetInteractable(ready);
    _keysRewardIcon->Object()->SetActive(ready);
    _keysLoadIcon->Object()->SetActive(!ready);
}

void ChestsWindow::Update() {
    // While a key is left the window stays in its opening stage, and the buttons are not offered.
    if (Keys() > 0) return;
    if (!_windowClosing) {
        _message->SetActive(false);
        _counter->SetActive(false);
        _buttons->SetActive(true);
        _keysButton->Object()->SetActive(_keysAdsRewardCount < MAX_VIDEOS);
        _claimButton->Object()->SetActive(true);
    }
    // The handle keeps a second pulse from starting on top of the one that is running.
    if (!_keysPulse.IsRunning()) _keysPulse = StartRoutine(KeysPulse());
    // Once, however many frames the button stays hidden.
    if (!_claimButton->Object()->IsActiveInHierarchy() && !_claimTimer.IsRunning())
        _claimTimer = StartRoutine(ShowClaimButtonLater());
    // Without a video the button is locked and shows the loading icon. This asks again until a
    // video is ready, and then the condition turns false and the asking stops.
    if (!_keysButton->IsInteractable() && !_keysRewardIcon->Object()->IsActiveSelf()) SyncKeysButton();
}

void ChestsWindow::TakeKeysForAds() {
    // The answer can come after the window is gone, so the callbacks hold a Ref and test it before
    // they touch anything.
    const Ref<ChestsWindow> self(this);
    Ads::ShowReward(
        "chests",
        [self] {
            if (self) self->OnPlayerNeedReward();
        },
        [self](const AdsFailEventArgs&) {
            if (self) self->_buttons->SetActive(true);
        },
        [self] {
            if (self) self->StartClosing();
        });
}

void ChestsWindow::OnPlayerNeedReward() {
    ++_keysAdsRewardCount;
    Save::Inventory().AddConsumableItem(EnumConsumable::TICKET, KEYS_FOR_VIDEO);
    _message->SetActive(true);
    _counter->SetActive(true);
    _buttons->SetActive(false);
    ChangeKeysView(true);
    StartClosing();
}

void ChestsWindow::Claim() {
    UI::ShowWindow<CoinsCounterWindow>();
    PayRewards();
    StartClosing();
}

void ChestsWindow::PayRewards() {
    // The total is taken and zeroed in one step, which lets both Claim and OnHidden call this.
    Save::Inventory().AddConsumableItem(EnumConsumable::COIN, Saturate<uint64_t>(std::exchange(_rewardCount, 0)));
}

// Claim and the video callbacks can both lead here; once Closing has set its flag, a further call
// does nothing.
void ChestsWindow::StartClosing() {
    if (_windowClosing || IsClosed()) return;
    StartRoutine(Closing());
}

Routine ChestsWindow::Closing() {
    UI::ShowWindow<CoinsCounterWindow>();
    // Has to be set before the buttons are hidden for the wait, or Update would switch them on
    // again.
    _windowClosing = true;
    _keysButton->Object()->SetActive(false);
    _claimButton->Object()->SetActive(false);
    _title->SetActive(false);
    _screenCoins->Init(SCREEN_COINS);
    co_await Seconds(0.15f);
    co_await _screenCoins->MoveCoins();
    co_await Seconds(1);
    // The main window is up before this one closes, so the player is not left with neither of
    // them.
    UI::ShowWindow<MainWindow>();
    Close();
}

// Never ends by itself. One beat grows the button to 1.1 and back with a short rest after each
// half: 0.33 + 0.1 + 0.33 + 0.1 = 0.86 seconds.
Routine ChestsWindow::KeysPulse() {
    for (;;) {
        co_await Tween::RunTween(0.33f,
                                 [this](float t) { _keysButton->Object()->SetLocalScale(Vec3(Lerp(1.f, 1.1f, t))); });
        co_await Seconds(0.1f);
        co_await Tween::RunTween(0.33f,
                                 [this](float t) { _keysButton->Object()->SetLocalScale(Vec3(Lerp(1.1f, 1.f, t))); });
        co_await Seconds(0.1f);
    }
}

Routine ChestsWindow::ShowClaimButtonLater() {
    co_await Seconds(CLAIM_BUTTON_DELAY);
    _claimButton->Object()->SetActive(true);
}
