/*
 * Puts together the region's buildings in code: the model for each scheme, and the components, tap
 * box and marker for each kind of view. FillView lays the common base, and the function for each
 * kind then uses the box it returns and adds to its settings or replaces them.
 * BuildRegionPresenter hands the finished templates to the presenter, while the graphics catalog
 * is filled separately and is looked up by scheme.
 */
#include "region_view/buildings/templates.h"

#include "region_view/art/building_models.h"
#include "region_view/art/manufactory_models.h"
#include "region_view/art/props.h"
#include "region_view/buildings/craft_building_view.h"
#include "region_view/buildings/generated_building_gfx.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/buildings/townhall_marker_origin.h"
#include "region_view/effects/templates.h"
#include "region_view/grid.h"
#include "region_view/markers/building_marker.h"
#include "region_view/markers/parking_marker.h"
#include "region_view/markers/templates.h"
#include "region_view/orders/parking_building_view.h"
#include "region_view/orders/parkings.h"
#include "region_view/orders/templates.h"
#include "region_view/outline/territories.h"

namespace {

// Only stores the model function. LeveledBuildingGfx calls it at each Init, when the level is
// known.
Template<BuildingGfx> Leveled(void (*model)(SceneObject&, int)) {
    return Template<LeveledBuildingGfx>([model](LeveledBuildingGfx& gfx) { gfx._model = model; });
}

// These models take no level, so they are drawn while the template is filled in, and Init has
// nothing to add.
Template<BuildingGfx> Simple(void (*model)(SceneObject&)) {
    return Template<SimpleBuildingGfx>([model](SimpleBuildingGfx& gfx) { model(gfx.Node()); });
}

/// What every view has. Returns the box that is tapped, which is kept low so as not to cover the cells behind.
engine::BoxCollider& FillView(BuildingView& view, float height) {
    SceneObject& root = view.Node();
    // A child of its own keeps the graphics, which BuildingView replaces, apart from the ground on
    // the root.
    view._gfxRoot = root.AddChild("Gfx");
    view._effect = ParticleEffects::Type::Smoke;
    view._effectOffest = {0, 2, 0};
    // Every view gets this, the player's own too, since the owner is checked only on a tap.
    root.Add<NeighbourBuilding>()._buildingView = view;
    auto& territory = root.Add<TerritoryUnit>();
    territory._building = view;
    AddCellGround(root, territory);
    // Centred at half its height, the box stands on y = 0: a height of 16 reaches from 0 to 16.
    return root.Add<engine::BoxCollider>(Vec3(0, height / 2, 0), Vec3(22, height, 22));
}

void BuildCraftView(CraftBuildingView& view) {
    view._collider = FillView(view, 16);
    view._marker = BuildBuildingMarker;
    // Five above the top of the tap box, which is 16 high.
    view._localOffset = {0, 21, 0};
}

// The marker comes from TownhallMarkerOrigin whoever the owner is. _marker and _localOffset stay
// unset, because CraftBuildingView does not register a view of the townhall scheme.
void BuildTownhallView(CraftBuildingView& view) {
    view._collider = FillView(view, 18);
    // Replaces the smoke that FillView has set, so it has to come after that call.
    view._effect = ParticleEffects::Type::BigClouds;
    auto& origin = view.Node().Add<TownhallMarkerOrigin>();
    origin._building = view;
    origin._collider = view._collider;
    origin._origin = view.Node();
    origin._offset = {0, 31, 0};
    origin._player = BuildOwnTownhallMarker;
    origin._neighbour = BuildNeighbourTownhallMarker;
}

Template<BuildingView> ParkingView(bool contest) {
    // `contest` is captured by value because the template outlives this call.
    return Template<ParkingBuildingView>([contest](ParkingBuildingView& view) {
        // The box has to exist before AddParkings, which takes it.
        view._bounds = FillView(view, 5);
        view._marker = contest ? BuildContestParkingMarker : BuildParkingMarker;
        // The contest marker is 8 further along +z, away from the front.
        view._markerOffset = {0, 16, contest ? 8 : 0};
        view._parkings = AddParkings(view.Node(), view._bounds, contest);
    });
}

} // namespace

// A scheme that is not in this table gets the cottage, which follows the building's level like the
// other leveled models.
BuildingGfxCatalog::BuildingGfxCatalog()
    : _gfxs{{Schemes::kTownhall, Leveled(art::Townhall)},
            {101, Leveled(art::Sawmill)},
            {102, Leveled(art::Quarry)},
            {103, Leveled(art::Workshop)},
            {201, Leveled(art::Farm)},
            {202, Leveled(art::Dairy)},
            {203, Leveled(art::Bakery)},
            {301, Leveled(art::Waterworks)},
            {302, Leveled(art::Greenhouse)},
            {303, Leveled(art::Laboratory)},
            {Schemes::kParking, Simple(art::TruckStop)},
            {Schemes::kContestParking, Simple(art::ContestDepot)},
            {1001, Template<GeneratedBuildingGfx>(art::Manufactory)}},
      _default(Leveled(art::Cottage)) {}

void AddCellGround(SceneObject& ground, AbstractTerritoryUnit& territory) {
    const Vec2 cell(RegionGrid::kCellSize);
    // The street looks the same in every cell, so its mesh is shared under a name; the tint's is
    // too.
    kit::AddModel(ground, kit::SharedMesh("region/street", [&](art::Shape& shape) {
                      shape.Tile({0, 0.1f, 0}, cell, art::kSand.Darker(0.04f));
                  }));
    // Lies 0.1 above the street, so that the two surfaces do not compete for the same depth.
    const auto tint =
        kit::SharedMesh("region/tint", [&](art::Shape& shape) { shape.Tile({0, 0.2f, 0}, cell, art::kSnow); });
    // Starts out clear, and the territory keeps the renderer so that it can be coloured later.
    territory._meshRenderer = kit::AddModel(ground, tint, {}, engine::Material::Transparent(engine::kClear));
}

void BuildRegionPresenter(RegionPresenter& presenter) {
    // The order is that of the fields in BuildingViewCatalog: townhall, craft, parking, contest
    // parking. All four have the same type there, so a swap would still compile.
    presenter._catalog = {Template<CraftBuildingView>(BuildTownhallView), Template<CraftBuildingView>(BuildCraftView),
                          ParkingView(false), ParkingView(true)};
    presenter._buildEffect = BuildBuildEffect;
    // Replaces the presenter's default of 1 with the height that BuildingGfx models are meant to
    // stand at.
    presenter._verticalOffset = RegionGrid::kGroundLevel;
}
