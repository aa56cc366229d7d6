/*
 * Builds the town's object tree in code: one root that carries the scene's handler, with children
 * for the camera, terrain, fog, buildings, markers and the rest. Most parts are stored in the
 * handler's public fields as they are made, which is how it finds them later. The parts are only
 * created and furnished here; RegionSceneBootstrap registers and starts them once the scene has
 * loaded and the server's state has been read.
 */
#include "engine/render/camera.h"
#include "game_ui/offers/offer_pointer.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/buildings/templates.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/fog/fog_of_war.h"
#include "region_view/markers/boid_markers.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/markers/templates.h"
#include "region_view/orders/orders_presenter.h"
#include "region_view/outline/ountline_painter_list.h"
#include "region_view/outline/territories.h"
#include "region_view/points/build_points.h"
#include "region_view/points/dirty_points_presenter.h"
#include "region_view/points/templates.h"
#include "region_view/previews/preview_generator.h"
#include "region_view/rewards/rewards_observer.h"
#include "region_view/scenery.h"
#include "region_view/terrain/terrain_spawner.h"
#include "services/metrics/templates.h"
#include "startup/scenes/region_scene_bootstrap.h"
#include "state/building/workers_pointer.h"
#include "windows/flying/flying_resources.h"
#include "windows/flying/templates.h"
#include "windows/screenshot/screenshot_window_spawner.h"
#include "windows/toasts/templates.h"

namespace {

/// A child object of this name that carries a `T`.
template <class T>
T& Child(SceneObject& parent, std::string name) {
    return parent.AddChild(std::move(name)).Add<T>();
}

} // namespace

void BuildRegionScene() {
    SceneObject& root = SceneObject::Create("Region");
    // Made before the parts, because its fields receive them below.
    auto& scene = root.Add<RegionSceneBootstrap>();

    scene._cameraMover = Child<Core::CameraMovement::CameraMover>(root, "CameraRig");
    // The rig is built early because the territories and the screenshot spawner below both need
    // its camera.
    engine::Camera& camera = BuildCameraRig(*scene._cameraMover);

    // The assignment yields the field just set, so one line stores the component and hands the
    // same one to its build function. The lines below follow this pattern.
    BuildTerrain(*(scene._forest = Child<TerrainSpawner>(root, "Floor")));
    BuildFog(*(scene._fog = Child<FogOfWar>(root, "FogOfWar")));
    BuildOutlines(*(scene._painter = Child<OuntlinePainterList>(root, "NewBorder")));
    BuildTerritories(*(scene._territories = Child<Territories>(root, "NewSimpleBorder")), camera.Node());
    BuildRegionPresenter(*(scene._regionPresenter = Child<RegionPresenter>(root, "Buildings")));
    BuildBuildPoints(*(scene._buildPoints = Child<BuildPoints>(root, "BuildPoints")));
    BuildDirtyPoints(*(scene._dirtyPoints = Child<DirtyPointsPresenter>(root, "ExpansionPoints")));

    scene._markers = Child<MarkersManager>(root, "Markers");
    // The boids sit on the markers' own object instead of a child, and are added first because
    // BuildMarkersManager takes both.
    scene._boids = scene._markers->Node().Add<BoidMarkers>();
    BuildMarkersManager(*scene._markers, *scene._boids);

    scene._orderPresenter = Child<OrdersPresenter>(root, "Orders");
    scene._workers = Child<WorkersPointer>(root, "Workers");
    scene._rewardsObserver = Child<RewardsObserver>(root, "Rewards");
    scene._previewGenerator = PreviewGenerator::AddTo(root);

    auto& still = camera.Node().Add<ScreenshotWindowSpawner>();
    still._camera = camera;
    // Read from the camera here, so BuildCameraRig must already have set the culling mask.
    still._geometryMask = camera._cullingMask;
    still._textureResolutionFactor = 0.5f;

    // Not on the HUD, which is closed while the player crafts.
    SceneObject& feedback = root.AddChild("Feedback");
    // These two stay idle until InitPresenters gives them the wallet and the warehouse's items.
    scene._flyingCurrencyResources = flying::AddCurrencies(feedback);
    scene._flyingWarehouseResources = flying::AddGoods(feedback);
    toasts::AddSpawners(feedback);

    // The handler has no field for the offers or the metrics; they are held only by the tree under
    // the root.
    Child<OfferSpawner>(root, "Offers");
    Core::Analytics::AddMetrics(root.AddChild("Metrics"));
}
