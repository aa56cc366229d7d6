#include "windows/popups/neighbour_building_window.h"

#include "state/client_catalogs/avatar_catalog.h"

void NeighbourBuildingWindow::Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<Buildings> buildings) {
    _region = std::move(region);
    _buildings = std::move(buildings);
}

void NeighbourBuildingWindow::Init(const UnitPtr<Building>& building) {
    _building = building;
    _sub.Dispose();
    _sub = Follow(*building, this, &NeighbourBuildingWindow::UpdateBuilding);
}

void NeighbourBuildingWindow::Hide() {
    _sub.Dispose();
    _motion->Disable();
    Close();
}

void NeighbourBuildingWindow::UpdateBuilding(const Building& building) {
    const auto owner = _region->Players().Find([&](const User& user) { return user.userId == building.ownerId; });
    UpdateUser(owner ? owner->Current() : User());

    const bool crafts = _buildings->TryGetCraft(building).has_value();
    _craftRoot->SetActive(crafts);
    if (crafts) _craft->Init(building);
    _level->SetText(ToText(building.level));
    _motion->Enable(building.buildingId);
}

void NeighbourBuildingWindow::UpdateUser(const User& user) {
    _avatar->SetSprite(Global<AvatarCatalog>()[user.person.avatars.id].Sprite());
    _name->SetText(user.nickname);
}
