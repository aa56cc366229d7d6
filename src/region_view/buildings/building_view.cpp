/*
 * Binds a view to its building. Init subscribes to updates, makes the graphics and passes the
 * current state on by hand, and only then runs the OnInited hook and fires the event that other
 * components wait for.
 */
#include "region_view/buildings/building_view.h"

#include "foundation/objects/object_extentions.h"

void BuildingView::Init(UnitPtr<::Building> building, bool userOwner) {
    _building = std::move(building);
    _userOwner = userOwner;
    _buildingUpdate.Dispose();
    _buildingUpdate = _building->Subscribe(this, &BuildingView::OnBuildingUpdated);

    const ::Building& current = _building->Current();
    InitGfx(current);
    OnBuildingUpdated(current);
    const auto text = [](std::optional<int> value) { return value ? ToText(*value) : ""; };
    Node().SetName(Format("{0} {1} [{2}:{3}]", current.buildingId, current.schemeId, text(current.x), text(current.y)));
    ParticleEffects::Emit(_effect, Node().TransformPoint(_effectOffest));
    OnInited();
    _inited.Update(_building);
}

void BuildingView::InitGfx(const ::Building& building) {
    // A repeated Init replaces the graphics of the earlier one.
    ObjectExtentions::TryDestroySceneObject(_gfx);
    _gfx = Global<BuildingGfxCatalog>()[building.schemeId].Instantiate(*_gfxRoot);
    _gfx->Init(building);
}
