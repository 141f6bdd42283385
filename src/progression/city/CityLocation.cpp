/*
 * Collects the buildings found among its children, checks that no type occurs twice, and hands
 * them to the city window. From then on each frame refreshes their statuses and the shared
 * highlight flag in Update, and the window in LateUpdate. A click in the window comes back as a
 * type, which is looked up and passed to the building.
 */
#include "progression/city/CityLocation.h"

#include <algorithm>

#include "core/G.h"
#include "core/Session.h"
#include "foundation/log/Error.h"
#include "foundation/records/conf/ConfCity.h"
#include "progression/city/CityBuilding.h"
#include "ui/city/CityMergeWindow.h"
#include "ui/city/CityWindow.h"
#include "ui/framework/UI.h"

void CityLocation::Start() {
    for (CityBuilding* building : GetComponentsInChildren<CityBuilding>()) {
        building->Init();
        const EnumCityBuilding type = building->Config().type;
        // Must come before push_back, or the search would find this very building and always fail.
        Error::Verify(!Find(type), "The city has two buildings of type {0}", EnumName(type));
        _buildings.push_back(building);
    }
    _view = UI::GetOrCreateWindow<CityWindow>();
    _view->Init(_buildings);
    _view->OnViewClick.Connect(this, &CityLocation::OnViewClick);
}

void CityLocation::Update() {
    // The buildings ask about the bank and the army, which a level that is loading does not have yet.
    if (!G::GetSession()->IsLevelReady()) return;
    // Reset only after the check above, so the flag keeps its last value while a level loads.
    _needAnyHighlight = false;
    for (CityBuilding* building : _buildings) {
        building->UpdateStatus();
        // Once one building wants attention the rest are not asked, but UpdateStatus still runs
        // for all of them.
        _needAnyHighlight = _needAnyHighlight || building->NeedHighlight();
    }
}

void CityLocation::LateUpdate() {
    if (_view->IsVisible() && G::GetSession()->IsLevelReady()) _view->UpdateView();
}

bool CityLocation::HasAnyNonLockedHouse() const {
    return std::ranges::any_of(_buildings,
                               [](const auto& each) { return each->Status() != CityBuildingStatus::LOCKED; });
}

CityBuilding* CityLocation::Find(EnumCityBuilding type) const {
    for (CityBuilding* building : _buildings)
        if (building->Config().type == type) return building;
    return nullptr;
}

void CityLocation::ShowUI() {
    _view->Show();
}

void CityLocation::HideUI() {
    _view->Hide();
    UI::HideWindow<CityMergeWindow>();
}

void CityLocation::OnViewClick(EnumCityBuilding type) {
    if (CityBuilding* building = Find(type)) building->Interact();
}
