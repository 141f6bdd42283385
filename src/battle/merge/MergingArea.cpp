/*
 * Runs the merge board, where pieces stand for the group's squads and a drag ends in a merge or a
 * move. Init clears the board and places the pieces; ShowWindows, a second later, opens the
 * windows and makes the pieces draggable; Close undoes this until the next Init. _mergingUnits
 * ties pieces to squads, _positionsForUnits ties slots to pieces, and _holes lists the emptied
 * entries of _mergingUnits, so the three have to change together.
 */
#include "battle/merge/MergingArea.h"

#include "foundation/pool/Assets.h"
#include "services/ads/Ads.h"
#include "services/sound/Vibration.h"
#include "ui/framework/UI.h"
#include "ui/merge/MergeResultWindow.h"
#include "ui/merge/TierViewWindow.h"
#include "ui/merge/TotalDamageWindows.h"

namespace {
constexpr float DROP_REACH = 2;
}

void MergingArea::Init(const MergeClickers& merger) {
    for (const Unit& unit : _mergingUnits)
        if (unit.model) unit.model->Object()->Destroy();
    _mergingUnits.clear();
    _holes.clear();
    _positionsForUnits.clear();
    // The order of these children is the order in which slots are filled.
    for (SceneObject* place : Object()->Children().front()->Children().front()->Children())
        _positionsForUnits.push_back({place, nullptr});
    _merger = merger;
    PlaceMissingSquads();
    StartRoutine(ShowWindows());
    Ads::OnInterShowed().Connect(this, &MergingArea::OnShowedAds);
}

Routine MergingArea::ShowWindows() {
    co_await Seconds(1);
    _tierViewWindow = UI::ShowWindow<TierViewWindow>();
    // No merge can have happened yet, so there are no holes and each entry has its model.
    for (const Unit& unit : _mergingUnits) Enliven(unit.model);
    _mergeResultWindow = UI::ShowWindow<MergeResultWindow>();
    _mergeTotalDamage = UI::ShowWindow<MergeTotalDamageWindow>();
    _mergeTotalDamage->SetTotalDamage(_merger->Owner()->DamagePerSecond());
    _mergeTotalDamage->OnClickUpgrade.Connect(this, &MergingArea::OnClickUpgrade);
}

void MergingArea::Close() {
    // A close within the first second would otherwise be followed by ShowWindows opening its
    // windows.
    StopAllRoutines();
    Ads::OnInterShowed().Disconnect(this);
    for (const Unit& unit : _mergingUnits)
        if (unit.model) unit.model->CanDragging = false;
    _draggingModel = nullptr;
    _tierViewWindow = nullptr;
    UI::CloseWindow<TierViewWindow>();
    UI::CloseWindow<MergeResultWindow>();
    UI::CloseWindow<MergeTotalDamageWindow>();
}

void MergingArea::PlaceMissingSquads() {
    for (const Ref<FormationUnit>& squad : _merger->Owner()->Clickers()) {
        // Squads that already have a piece are passed over, so this can be called again after any
        // change to the group.
        if (std::ranges::any_of(_mergingUnits, [&](const Unit& unit) { return unit.squad == squad; })) continue;
        const auto slot = std::ranges::find_if(_positionsForUnits, [](const Slot& each) { return !each.occupant; });
        // On a full board the remaining squads stay without a piece until a later call finds a
        // free slot.
        if (slot == _positionsForUnits.end()) return;

        auto* model = Assets::Create<MergeClicker>("MergingClickers/MergeClicker", Object());
        model->SetTier(squad->Tier());
        model->SetTargetPosition(slot->place->Position());
        model->SetRotation(slot->place->Rotation());
        slot->occupant = model;
        if (_holes.empty()) {
            _mergingUnits.push_back({model, squad});
        } else {
            // Emptied entries are reused from the back: with holes 1 and 4, the next piece takes
            // entry 4 and the one after it entry 1.
            _mergingUnits[_holes.back()] = {model, squad};
            _holes.pop_back();
        }
        // Before the windows are up there are no labels; ShowWindows then enlivens the pieces
        // placed so far.
        if (_tierViewWindow) Enliven(model);
    }
}

// A drag works the labels, so a piece is deaf until it has one.
void MergingArea::Enliven(MergeClicker* model) {
    _tierViewWindow->AddClicker(model);
    model->CanDragging = true;
    model->OnDraggingStart.Connect(this, [this, model] { OnStartDragging(model); });
    model->OnDraggingEnd.Connect(this, [this, model] { OnEndDragging(model); });
}

void MergingArea::OnStartDragging(MergeClicker* model) {
    _draggingModel = model;
    const FormationUnit* squad = UnitOf(model)->squad;
    for (const Unit& other : _mergingUnits) {
        if (!other.model || other.model.Get() == model) continue;
        if (MergeClickers::CanMerge(squad, other.squad)) {
            other.model->ActivateHighlight();
        } else {
            other.model->Hide();
            _tierViewWindow->HideTierViewFor(other.model);
        }
    }
}

void MergingArea::OnEndDragging(MergeClicker* model) {
    const FormationUnit* squad = UnitOf(model)->squad;
    // Measured from the piece, not the pointer, and only below DROP_REACH. The dragged piece can't
    // find itself, as CanMerge rejects equal squads. A partner in reach wins even over a nearer
    // free slot.
    const auto partner = NearestTo(
        *model, DROP_REACH, _mergingUnits.begin(), _mergingUnits.end(),
        [&](const Unit& other) { return other.model && MergeClickers::CanMerge(squad, other.squad); },
        [](const Unit& other) { return other.model->Object()->Position(); });
    partner != _mergingUnits.end() ? Merge(model, partner->model) : Move(model);
    SetDefaultStateForModels();
}

void MergingArea::Move(MergeClicker* model) {
    // Searched from the back, so of two slots equally near the later one wins. The piece's own
    // slot counts as occupied; with no other in reach, the piece goes back to it.
    const auto slot = NearestTo(
        *model, DROP_REACH, _positionsForUnits.rbegin(), _positionsForUnits.rend(),
        [](const Slot& each) { return !each.occupant; }, [](const Slot& each) { return each.place->Position(); });
    if (slot == _positionsForUnits.rend()) return model->ReturnToTargetPosition();
    // Has to come before the new slot is taken, or it would clear that one as well.
    Vacate(model);
    slot->occupant = model;
    model->SetTargetPosition(slot->place->Position());
}

void MergingArea::Merge(MergeClicker* dragged, MergeClicker* partner) {
    // Read before IncTier below raises it: the indicator shows the gain from this tier to the
    // next.
    const uint32_t tier = partner->Tier();
    const auto unit = UnitOf(dragged);
    // Comes first because it throws when the squads can't merge, while the board is still
    // unchanged. It raises the squad's tier; the piece's own tier has to follow on the next line.
    _merger->Merge(unit->squad, UnitOf(partner)->squad);
    partner->IncTier();
    _tierViewWindow->RemoveClicker(dragged);
    _tierViewWindow->IncMergerTier(partner);
    _mergeResultWindow->AddIndicator(_merger->GetAdditionalDamageForTier(tier),
                                     partner->Object()->TransformPoint({-1, 3.8f, 0}));
    _mergeTotalDamage->ChangeTotalDamage(_merger->Owner()->DamagePerSecond());
    Vibration::VibrateMedium();

    Vacate(dragged);
    *unit = {};
    // The entry is emptied in place rather than erased, which would shift the others and make the
    // indexes in _holes wrong.
    _holes.push_back(static_cast<size_t>(unit - _mergingUnits.begin()));
    // Keeps OnShowedAds from reaching for the piece destroyed next.
    _draggingModel = nullptr;
    dragged->Object()->Destroy();
}

void MergingArea::OnClickUpgrade(bool byReward) {
    MergeClickers::BuyLevel(EnumClickerType::SIMPLE, byReward);
    // Runs whether or not the coins sufficed; squads that have a piece are left alone.
    PlaceMissingSquads();
    _mergeTotalDamage->ChangeTotalDamage(_merger->Owner()->DamagePerSecond());
}

void MergingArea::OnShowedAds() {
    // Also covers the time before the windows are up: a piece can be dragged only once it has a
    // label, so past this line _tierViewWindow has been set.
    if (!_draggingModel) return;
    _draggingModel->ReturnToTargetPosition();
    SetDefaultStateForModels();
}

void MergingArea::SetDefaultStateForModels() {
    for (const Unit& unit : _mergingUnits) {
        if (!unit.model) continue;
        unit.model->SetDefaultState();
        _tierViewWindow->ShowTierViewFor(unit.model);
    }
}

std::vector<MergingArea::Unit>::iterator MergingArea::UnitOf(const MergeClicker* model) {
    const auto unit = std::ranges::find_if(_mergingUnits, [&](const Unit& each) { return each.model.Get() == model; });
    // Thrown rather than returning the end, so callers can use the result unchecked.
    if (unit == _mergingUnits.end()) throw std::logic_error("Doesn't has clicker");
    return unit;
}

void MergingArea::Vacate(const MergeClicker* model) {
    for (Slot& slot : _positionsForUnits)
        if (slot.occupant.Get() == model) slot.occupant = nullptr;
}
