/*
 * Draws the current location's bosses as a row of items and moves their states along as the fight
 * goes on. On each showing the window rebuilds the row, then listens to the level for a new
 * location and to the location for a boss that is out of health or replaced. Each item animates
 * its own state and, while CURRENT, reads the boss's health every frame. The backgrounds, the fill
 * and the counter are all worked out from the items' statuses, so those have to be set first.
 */
#include "ui/hud/EnvironmentProgressionWindow.h"

#include "battle/level/EnvironmentChanger.h"
#include "battle/level/Level.h"
#include "battle/level/LevelEnvironment.h"
#include "battle/target/MainFarmPoint.h"
#include "core/G.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Label.h"
#include "engine/canvas/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "foundation/config/Configs.h"
#include "foundation/pool/Assets.h"
#include "foundation/records/conf/ConfBosses.h"
#include "foundation/records/conf/ConfLevels.h"
#include "foundation/scene/TransformExtensions.h"

namespace {
using enum EnvironmentProgressionItem::EnumProgressionItemStatus;

constexpr float CHANGE_TIME = 0.3f;

// Needs a level that already has a current location.
LevelEnvironment& Location() {
    return *G::GetLevel()->Environment()->Current();
}

TweenHandle Resize(RectTransform* rect, Vec2 size, float duration) {
    return Tweens::Property(rect, &RectTransform::Size, &RectTransform::SetSize, size, duration);
}
}  // namespace

void EnvironmentProgressionItem::Describe(Fields& fields) {
    fields("defaultBack", _defaultBack)("currentBack", _currentBack)("boss", _bossImage)("mark", _completeMark);
    fields("health", _healthBar)("filler", _healthBarFiller)("activeSize", _activeSize)("restingSize", _disableSize);
}

void EnvironmentProgressionItem::Awake() {
    // Taken before ChangeStatus can set the width to zero; this is the size the bar later grows
    // back to.
    _healthBarDefaultSizeDelta = _healthBar->Size();
}

void EnvironmentProgressionItem::Init(EnumBoss boss, EnumProgressionItemStatus status) {
    _boss = boss;
    ChangeStatus(status);
    ChangeBackground(EnumProgressionItemView::DEFAULT);
    UpdateIcon();
}

void EnvironmentProgressionItem::ChangeStatus(EnumProgressionItemStatus status) {
    // Ends the item's earlier change first, so two sequences never animate the same bar, mark and
    // size.
    Tweens::Kill(this, true);
    const Sequence change = Tweens::NewSequence(this).AppendInterval(CHANGE_TIME);
    // _status still holds the old state here. The bar shows at once only if the item was CURRENT
    // already; a newly CURRENT one gets it after the 0.3 s wait.
    _healthBar->Object()->SetActive(status == CURRENT && _status == CURRENT);
    if (status == CURRENT && _status != CURRENT) {
        _healthBar->SetSize({0, _healthBarDefaultSizeDelta.y});
        change.AppendCallback([this] { _healthBar->Object()->SetActive(true); });
        change.Append(Resize(_healthBar, _healthBarDefaultSizeDelta, 0.15f));
    }
    _completeMark->SetActive(status == COMPLETED);
    // A completed mark starts at zero and grows from 0.3 s to 0.6 s, along with the item's resize.
    // In other states it is hidden and already at full scale.
    _completeMark->SetLocalScale(Vec3(status == COMPLETED ? 0.f : 1.f));
    change.Insert(CHANGE_TIME, Tweens::Scale(_completeMark, 1.f, CHANGE_TIME));
    change.Insert(CHANGE_TIME,
                  Resize(RectTransform::Of(this), status == CURRENT ? _activeSize : _disableSize, CHANGE_TIME));
    // Assigned last because the lines above compare it with the new status, yet before the
    // animations have played, so callers can count statuses straight after ChangeStatus.
    _status = status;
}

void EnvironmentProgressionItem::ChangeBackground(EnumProgressionItemView view) {
    _currentBack->SetActive(view == EnumProgressionItemView::CURRENT);
    _defaultBack->SetActive(view == EnumProgressionItemView::DEFAULT);
}

void EnvironmentProgressionItem::UpdateIcon() {
    // The first config entry of this boss's type gives the icon. With no match the sprite stays as
    // it was.
    for (const auto& boss : G::GetConfigs().Get<ConfMainFarmPoints>("@main_farm/main_farm_point").available)
        if (boss->type == _boss) return _bossImage->SetSprite(boss->icon);
}

void EnvironmentProgressionItem::BossIsDeath() {
    _healthBarFiller->SetFillAmount(0);
}

void EnvironmentProgressionItem::Update() {
    if (_status != CURRENT || !G::GetLevel()) return;
    const Ref<MainFarmPoint> target = G::GetLevel()->MainFarm();
    // While the target cannot be damaged the bar keeps its last fill, so the zero from BossIsDeath
    // is not overwritten then.
    if (target && target->CanGetDamage()) _healthBarFiller->SetFillAmount(target->HealthPercent());
}

void EnvironmentProgressionWindow::Describe(Fields& fields) {
    fields("content", _content)("counter", _counter)("fill", _progressionFill)("item", _itemPrefab)("spacing",
                                                                                                    _spacing);
}

void EnvironmentProgressionWindow::OnShowed() {
    UpdateContent();
    // Dropping the old connection keeps a second showing from redrawing the row twice for each
    // change.
    _onChanger.Reset();
    G::GetLevel()->Environment()->OnChange.Connect(_onChanger,
                                                   [this] { Tweens::Delay(this, 0.6f, [this] { UpdateContent(); }); });
}

void EnvironmentProgressionWindow::UpdateContent() {
    // Fill comes first: the three calls after it read the statuses of the items it creates.
    Fill(Location().Config().attacking);
    UpdateItemsBackground();
    FillProgression();
    UpdateCounter();
    // Lets go of the location drawn before, or of this one if it is drawn again, so each event is
    // handled once.
    _onLocation.Reset();
    Location().OnBossEmptyHp.Connect(_onLocation, [this](EnumBoss) { OnBossEmptyHp(); });
    Location().OnBossChange.Connect(_onLocation, [this](EnumBoss boss) {
        Tweens::Delay(this, CHANGE_TIME, [this, boss] { UpdateProgress(boss); });
    });
}

void EnvironmentProgressionWindow::Fill(const std::vector<EnumBoss>& targets) {
    TransformExtensions::DestroyChilds(_content);
    _items.clear();
    // Can be negative, in which case no item starts as CURRENT.
    const int current = Location().GetCurrentBossIdx();
    for (int i = 0; i < std::ssize(targets); ++i) {
        EnvironmentProgressionItem* item = Assets::Create(_itemPrefab, _content);
        RectTransform* rect = RectTransform::Of(item);
        // Uses the prefab's width, before Init starts any resizing. With a width of 100 and a
        // spacing of 120, the items stand at 75, 195 and 315.
        rect->SetAnchoredPosition({0.75f * rect->Size().x + _spacing * static_cast<float>(i), 0});
        // With current = 2 of four bosses the row is COMPLETED, COMPLETED, CURRENT, NEXT. The
        // first item is never NEXT.
        item->Init(targets[i], i == current ? CURRENT : (i == 0 || i < current) ? COMPLETED : NEXT);
        _items.emplace_back(item);
    }
}

void EnvironmentProgressionWindow::UpdateProgress(EnumBoss boss) {
    for (const auto& item : _items) {
        if (item->ObservableBoss() == boss) {
            // The order of the items does not matter: each is judged by its own boss and status,
            // and those neither matching nor CURRENT are left alone.
            item->ChangeStatus(CURRENT);
        } else if (item->Status() == CURRENT) {
            item->ChangeStatus(COMPLETED);
        }
    }
    UpdateItemsBackground();
    FillProgression();
}

void EnvironmentProgressionWindow::OnBossEmptyHp() {
    for (const auto& item : _items)
        if (item->Status() == CURRENT) item->BossIsDeath();
}

void EnvironmentProgressionWindow::UpdateItemsBackground() {
    using View = EnvironmentProgressionItem::EnumProgressionItemView;
    for (const auto& item : _items) item->ChangeBackground(item->Status() == CURRENT ? View::CURRENT : View::DEFAULT);
}

void EnvironmentProgressionWindow::FillProgression() {
    // Each completed boss is worth half the bar: one gives 0.5 and two give 1.
    Tweens::Property(_progressionFill.Get(), &Image::FillAmount, &Image::SetFillAmount,
                     0.5f * static_cast<float>(Count(COMPLETED)), 0.2f);
}

void EnvironmentProgressionWindow::UpdateCounter() {
    const int toCome = Count(NEXT);
    // Three NEXT items read "+ 2", and with none the label is empty.
    _counter->SetText(toCome > 0 ? fmt::format("+ {0}", toCome - 1) : "");
}

int EnvironmentProgressionWindow::Count(EnvironmentProgressionItem::EnumProgressionItemStatus status) const {
    return static_cast<int>(std::ranges::count_if(_items, [&](const auto& item) { return item->Status() == status; }));
}
