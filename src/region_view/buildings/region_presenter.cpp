/*
 * Turns the region's cells and buildings into views, masks and position events. Construct stores
 * the services and makes both masks for the logged-in player; Init needs these, so it has to come
 * later. Init subscribes to the region and then goes through what is already there. Views are kept
 * by building id, which is how removal and location lookups find them.
 */
#include "region_view/buildings/region_presenter.h"

#include "state/account/login_manager.h"
#include "state/catalogs/buildings.h"
#include "state/region/region_manager.h"

// Any scheme without a case of its own gets the craft view. OnBuildingCreated turns away schemes
// that the catalog lacks before it asks here.
const Template<BuildingView>& BuildingViewCatalog::GetTemplate(int schemeId) const {
    switch (schemeId) {
        case Schemes::kTownhall: return _townhall;
        case Schemes::kParking: return _parking;
        case Schemes::kContestParking: return _contestParking;
        default: return _craft;
    }
}

void RegionPresenter::Construct(std::shared_ptr<BuildingView::Fabric> fabric, std::shared_ptr<RegionManager> region,
                                std::shared_ptr<Buildings> buildings, std::shared_ptr<LoginManager> login,
                                std::shared_ptr<BuildingCoordinatesFunc> coordinates) {
    _fabric = std::move(fabric);
    _region = std::move(region);
    _catalogBuildings = std::move(buildings);
    _coordinates = std::move(coordinates);
    // Read once, so ownership here and in both masks stays with the account that is logged in at
    // this moment.
    _playerId = login->Login().Current().UserId;
    _culling = std::make_shared<CullingMask>(_cullingRadius, _playerId, _coordinates);
    _forest = std::make_shared<ForestMask>(_cullingRadius, _playerId, _coordinates);
}

void RegionPresenter::Init() {
    _effects.emplace(_buildEffect, Node());
    // Ends the subscriptions of an earlier Init, so that no event is handled twice.
    _subs.TryDispose();
    _subs.push_back(_region->BuildPoints().UnitCreated().Subscribe(this, &RegionPresenter::OnBuildPointCreated));
    _subs.push_back(_region->Buildings().UnitCreated().Subscribe(this, &RegionPresenter::OnBuildingBuilded));
    _subs.push_back(_region->Buildings().UnitDestoying().Subscribe(this, &RegionPresenter::OnBuildingDestroying));

    const auto& cells = _region->BuildPoints().Collection();
    _culling->OnBuildingsCreated(cells);
    _forest->OnBuildingsCreated(cells);
    for (const auto& cell : cells) ReportCell(cell->Current());
    // Goes past OnBuildingBuilded, so that buildings which already stand do not play the build
    // effect.
    for (const auto& building : _region->Buildings().Collection()) OnBuildingCreated(building);
}

TransformLocation RegionPresenter::GetBuildingLocation(int buildingId) const {
    const auto found = _spawnedBuildings.find(buildingId);
    // An entry whose reference is empty counts as a building without a view.
    if (found == _spawnedBuildings.end() || !found->second) return {Vec3(), Quat(0, 0, 0, 0)};
    return found->second->Node();
}

void RegionPresenter::OnBuildPointCreated(const UnitPtr<BuildCell>& cell) {
    _culling->OnBuildPointCreated(cell);
    _forest->OnBuildPointCreated(cell);
    ReportCell(cell->Current());
}

// Announces the bare position of the cell, whereas a building's is announced with _verticalOffset
// added to y.
void RegionPresenter::ReportCell(const BuildCell& cell) {
    if (cell.ownerId == _playerId) _playerBuildPointSpawned.Update(_coordinates->Get(cell).GetWorldBuildingPosition());
}

Ref<BuildingView> RegionPresenter::OnBuildingCreated(const UnitPtr<Building>& unit) {
    const Building& building = unit->Current();
    if (std::ranges::count(_catalogBuildings->Catalog().Current(), building.schemeId, &CatalogBuilding::id) == 0) {
        Console::Error(Format("There is no catalog building with id {0}, building id: {1}", building.schemeId,
                              building.buildingId));
        return nullptr;
    }
    const Vec3 position = _coordinates->Get(building).GetWorldBuildingPosition() + Vec3(0, _verticalOffset, 0);
    const bool userOwner = building.ownerId == _playerId;
    const auto view = _fabric->Instantiate(_catalog.GetTemplate(building.schemeId), position,
                                           Euler(0, static_cast<float>(building.rot), 0), Node());
    view->Init(unit, userOwner);
    _spawnedBuildings[building.buildingId] = view;
    // By now the view is initialised and stored, so a listener can already look up its location by
    // id.
    if (userOwner) _playerBuildPointSpawned.Update(position);
    return view;
}

void RegionPresenter::OnBuildingBuilded(const UnitPtr<Building>& unit) {
    // A building that was refused for its scheme has no view to play the effect on.
    if (const auto view = OnBuildingCreated(unit)) _effects->Get()->Init(view->Node());
}

void RegionPresenter::OnBuildingDestroying(const UnitPtr<Building>& unit) {
    // Taking the entry out first means that the location lookup no longer finds a view that is
    // being demolished. An id that was never stored gives an empty node, and nothing happens.
    const auto entry = _spawnedBuildings.extract(unit->Current().buildingId);
    if (entry && entry.mapped()) entry.mapped()->Demolish();
}
