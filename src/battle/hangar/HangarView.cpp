/*
 * Keeps the hangar's slots and models in step with a list of tanks. A slot's content reference
 * records which model stands there, and lookups by model or by tank scan the slots for it.
 * InitPoints has to run before tanks are placed, since without slots there is nowhere to put them.
 */
#include "battle/hangar/HangarView.h"

#include "foundation/pool/Assets.h"

void HangarContent::SetTank(FormationUnit* tank) {
    _tank = tank;
    ChangeView();
}

void HangarContent::UpdateViewTier() {
    ChangeView();
    _view->PlayTierUpFeedbacks();
}

void HangarPoint::SetView(HangarContent* content) {
    _content = content;
    ForceMoveViewOnPosition();
}

void HangarPoint::ForceMoveViewOnPosition() const {
    _content->Object()->SetPosition(Position());
    _content->Object()->SetRotation(_point->Rotation());
}

void HangarView::InitPoints() {
    _points.clear();
    // The slots are the children of the first child's first child, so the scene has to keep that
    // nesting.
    for (SceneObject* place : Object()->Children().front()->Children().front()->Children()) _points.emplace_back(place);
}

HangarPoint* HangarView::GetPointFor(const HangarContent* content) {
    // A null argument matches the first empty slot, which is how GetFreePoint works.
    for (HangarPoint& point : _points)
        if (point.Content().Get() == content) return &point;
    return nullptr;
}

HangarContent* HangarView::GetTankHangarFor(const FormationUnit* tank) const {
    for (HangarContent* content : GetTankHangars())
        if (content->Tank().Get() == tank) return content;
    return nullptr;
}

std::vector<HangarContent*> HangarView::GetTankHangars() const {
    std::vector<HangarContent*> contents;
    for (const HangarPoint& point : _points)
        if (!point.IsFree()) contents.push_back(point.Content());
    return contents;
}

HangarPoint* HangarView::Place(FormationUnit* tank) {
    HangarPoint* point = GetFreePoint();
    // Checked before the model is made, so a tank that finds the hangar full leaves no stray
    // object.
    if (!point) return nullptr;
    auto* content = Assets::Create<HangarContent>("Objects/TankHangarView", Object());
    content->SetTank(tank);
    point->SetView(content);
    return point;
}

void HangarView::SetTanks(const Tanks& tanks) {
    for (FormationUnit* tank : tanks) Place(tank);
}

void HangarView::CreateMissingTanks(const Tanks& tanks) {
    // A tank that already has a model gives null here, as does a full hangar, so the event is
    // raised just for models newly placed.
    for (FormationUnit* tank : tanks)
        if (HangarPoint* point = GetTankHangarFor(tank) ? nullptr : Place(tank)) OnPointAddedTank(*point);
}

void HangarView::ClearPointsFromExtraTanks(const Tanks& tanks) {
    // An empty list contains no tank, so Clear() empties every taken slot this way.
    for (HangarPoint& point : _points)
        if (!point.IsFree() && std::ranges::count(tanks, point.Content()->Tank()) == 0) ClearPoint(point);
}

void HangarView::ClearPoint(HangarPoint& point) {
    point.Content()->Object()->Destroy();
    point.Clear();
}
