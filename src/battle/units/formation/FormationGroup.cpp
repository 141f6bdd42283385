/*
 * Manages the units of one group: where they stand, how they enter, which effects they show and
 * how they match the save. A unit's index in _clickers is also its slot in the current shape, so
 * adding or removing one ends in Reorganize, which sends the units to their slots. Buff effects
 * are switched for the whole group when a multiplier crosses 1, and newcomers catch up as they
 * join. Hits are prepared here with position and look, for the caller to complete.
 */
#include "battle/units/formation/FormationGroup.h"

#include "battle/camera/CameraManager.h"
#include "battle/level/Level.h"
#include "battle/spawn/SpawnShape.h"
#include "battle/target/MainFarmPoint.h"
#include "battle/units/formation/SimpleModelController.h"
#include "core/G.h"
#include "core/save/Save.h"
#include "core/state/ArmyData.h"
#include "engine/math/Random.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "foundation/pool/Assets.h"
#include "foundation/scene/VectorExtensions.h"

void FormationGroup::Describe(Fields& fields) {
    fields("unit", _clickerPrefab)("text", _text)("buffColor", _textAttackBuffColor)("rotateSpeed", _rotateSpeed);
    fields("maxKillDelay", _maxKillDelay)("minKillDelay", _minKillDelay);
}

void FormationGroup::OnInit() {
    _killingTimer.Reset(_maxKillDelay);
    _spawnShape = &DefaultShape();
}

void FormationGroup::LateUpdate() {
    if (_rotateSpeed != 0 && !_clickers.empty())
        Object()->SetLocalRotation(Object()->LocalRotation() * AngleAxis(_rotateSpeed * Time::Delta(), UP_AXIS));
}

void FormationGroup::OnSetTarget() {
    for (FormationUnit* unit : _clickers) unit->SetTargetFarm(Target());
}

void FormationGroup::OnLevelUp() {
    for (FormationUnit* unit : _clickers) unit->Model()->OnLevelUp();
}

void FormationGroup::EnableSpeedUpView() {
    for (FormationUnit* unit : _clickers) unit->Model()->EnableSpeedUpEffect();
}

void FormationGroup::DisableSpeedUpView() {
    for (FormationUnit* unit : _clickers) unit->Model()->DisableSpeedUpEffect();
}

void FormationGroup::EnableAttackUpView() {
    for (FormationUnit* unit : _clickers) unit->Model()->EnableAttackUpEffect();
}

void FormationGroup::DisableAttackUpView() {
    for (FormationUnit* unit : _clickers) unit->Model()->DisableAttackUpEffect();
}

void FormationGroup::AddAttackMultiplier(float value) {
    // exchange yields the old value, so the effect is switched on just once when several bonuses
    // overlap: 1 to 1.5 does it, 1.5 to 2 does not.
    const float old = std::exchange(_attackMultiplier, _attackMultiplier + value);
    if (old <= 1 && _attackMultiplier > 1) EnableAttackUpView();
}

void FormationGroup::RemoveAttackMultiplier(float value) {
    const float old = std::exchange(_attackMultiplier, _attackMultiplier - value);
    if (old > 1 && _attackMultiplier <= 1) DisableAttackUpView();
}

void FormationGroup::ChangeShape(const SpawnShape& shape) {
    // Kept as a pointer, so the shape must outlive its use by this group.
    _spawnShape = &shape;
    PlaceClickersOnPosition();
}

void FormationGroup::PlaceClickersOnPosition() {
    for (int i = 0; i < ClickersCount(); ++i) _clickers[i]->SetPositionInstant(Slot(i));
}

void FormationGroup::LookAtDirection(Vec3 direction) {
    for (FormationUnit* unit : _clickers) unit->LookAtDirectionInstant(direction);
}

void FormationGroup::LookAtMainTarget() {
    for (FormationUnit* unit : _clickers) unit->LookAtTargetInstant();
}

void FormationGroup::SetRunAnimation() {
    for (FormationUnit* unit : _clickers) unit->SetRunAnimation();
}

void FormationGroup::SetIdleAnimation() {
    for (FormationUnit* unit : _clickers) unit->SetIdleAnimation();
}

Vec3 FormationGroup::Slot(int index) const {
    return Extensions::FromXY(_spawnShape->GetPosition(index));
}

Vec3 FormationGroup::GetNewUnitSpawnPosition(int index) const {
    // A little further than the edge of any view of the battle.
    constexpr float LONGEST_RUN = 16;
    // Slots are local to the group, while the camera works with world points.
    const Vec3 slot = Object()->TransformPoint(Slot(index));
    const Ref<Camera> camera = CameraManager::Main();
    Vec3 onScreen = camera->WorldToScreenPoint(slot);
    // A slot in the left half of the screen is entered from beyond the left edge, any other from
    // beyond the right, which keeps the run short.
    onScreen.x = static_cast<float>(
        onScreen.x < static_cast<float>(Screen::Width() / 2) ? -EntryMargin() : Screen::Width() + EntryMargin());
    // With the camera away at the city or the hangar, its screen's edge is hundreds of units off.
    const Vec3 edge = camera->ScreenToWorldPoint(onScreen);
    if (glm::distance(edge, slot) <= LONGEST_RUN) return {edge.x, slot.y, edge.z};
    // The sign of the slot's world x picks the side: a slot at x = -3 is entered from x = -16, at
    // its own depth.
    return {std::copysign(LONGEST_RUN, slot.x), slot.y, slot.z};
}

void FormationGroup::AddClicker(const DataUnit* data) {
    FormationUnit* unit = Assets::Create(_clickerPrefab, Object());
    // The count before the unit is added is the index that it is about to take.
    unit->Object()->SetPosition(GetNewUnitSpawnPosition(ClickersCount()));
    // Without data the unit keeps the tier that it was created with.
    if (data) unit->SetData({Type(), data->tier});
    unit->SetTargetFarm(Target());
    _clickers.emplace_back(unit);
    // The group-wide switches act only at the moment a multiplier crosses 1, so a unit that joins
    // during a bonus needs its effects turned on here.
    if (_attackMultiplier > 1) unit->Model()->EnableAttackUpEffect();
    if (AttackSpeedMultiplier() > 1) unit->Model()->EnableSpeedUpEffect();
    OnClickerAdded(*unit);
    Reorganize();
}

void FormationGroup::RemoveClicker(FormationUnit* unit) {
    std::erase(_clickers, unit);
    unit->Object()->Destroy();
    Reorganize();
}

void FormationGroup::Reorganize() {
    // The old front could lie beyond the end of a group that has shrunk.
    _queueFront = 0;
    for (int i = 0; i < ClickersCount(); ++i) _clickers[i]->SetTargetPosition(Slot(i));
}

// Hands out the front and moves it on, so three units give 0, 1, 2, 0. The group must not be
// empty, or the remainder would divide by zero.
int FormationGroup::NextInQueue() {
    return std::exchange(_queueFront, (_queueFront + 1) % ClickersCount());
}

std::vector<DataUnit> FormationGroup::SavedUnits() const {
    std::vector<DataUnit> units = Save::Units().GetUnitsForClicker(Type());
    // A saved tier above the highest one is lowered to it, so the unit is kept.
    for (DataUnit& unit : units) unit.tier = std::min(unit.tier, FormationUnit::MaxTier);
    return units;
}

std::vector<DataUnit> FormationGroup::ToUnitsData() const {
    std::vector<DataUnit> units;
    for (const FormationUnit* unit : _clickers) units.emplace_back(Type(), unit->Tier());
    return units;
}

void FormationGroup::SaveState() const {
    Save::Units().SetUnitsDataForClicker(Type(), ToUnitsData());
}

void FormationGroup::SyncClickersWith(const std::vector<DataUnit>& units) {
    // Wanted less present, for one tier. With tiers {0, 0, 1} wanted and {0, 2, 2} present, both
    // units of tier 2 go, then one of tier 0 and one of tier 1 are added. Units that already match
    // are left alone.
    const auto shortfall = [&](uint32_t tier) {
        return std::ranges::count(units, tier, &DataUnit::tier) -
               std::ranges::count(_clickers, tier, [](const FormationUnit* unit) { return unit->Tier(); });
    };
    // The surplus goes first, so that the formation never needs more slots than it has.
    for (int i = ClickersCount() - 1; i >= 0; --i)
        if (shortfall(_clickers[i]->Tier()) < 0) FormationGroup::RemoveClicker(_clickers[i]);
    // The count is taken afresh after each addition, so the loop ends only when the new units
    // report the tier that was asked for.
    for (const DataUnit& unit : units)
        while (shortfall(unit.tier) > 0) AddClicker(&unit);
}

// Cuts the list to the limit and returns what the dropped units were worth, tier + 1 apiece. Tiers
// {2, 0, 1} with a limit of 1 lose 0 and 1, worth 1 + 2 = 3. A list within the limit is not even
// sorted.
uint64_t FormationGroup::DropWeakest(std::vector<DataUnit>& units, size_t limit) {
    if (units.size() <= limit) return 0;
    std::ranges::stable_sort(units, {}, &DataUnit::tier);
    const auto firstKept = units.end() - static_cast<ptrdiff_t>(limit);
    uint64_t worth = 0;
    for (auto unit = units.begin(); unit != firstKept; ++unit) worth += unit->tier + 1;
    units.erase(units.begin(), firstKept);
    return worth;
}

void FormationGroup::TickLosses(int maxClickers) {
    if (G::GetLevel()->IsChallengeRunning()) return;
    const float fullness = static_cast<float>(ClickersCount()) / static_cast<float>(maxClickers);
    // The fuller the group, the shorter the wait: 5 units of 20 are a quarter of the way from the
    // longest delay to the shortest, so 10 and 2 seconds would give 8. maxClickers must not be 0.
    _killingTimer.SetDesiredTime(Lerp(_maxKillDelay, _minKillDelay, fullness), true);
    _killingTimer.Tick(Time::Delta());
    if (!_killingTimer.IsCompleted()) return;
    const int victim = Random::Range(0, ClickersCount());
    // The victim is not taken out of _clickers here, so the group's count and its slots stay as
    // they are. There must be a unit to pick.
    _clickers[victim]->ImitationKill(GetNewUnitSpawnPosition(victim));
    _killingTimer.Reset();
}

SendFarmInfo FormationGroup::NewHit(float strength, float spread) const {
    // Exp, the damage type and the callback keep their defaults for the caller to fill in. The
    // attack multiplier changes just the text colour here, so strength must already include it.
    SendFarmInfo hit{.Dealer = Object(), .FeedbackIntensity = 1, .Strength = strength, .TextData = _text};
    if (Target())
        hit.LocalPosition = UP_AXIS + Extensions::FromXY(Random::InsideUnitCircle() * Target()->Radius() * spread);
    if (_attackMultiplier > 1) hit.TextData.Color = _textAttackBuffColor;
    return hit;
}
