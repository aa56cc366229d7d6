#include "startup/view_fabrics.h"

#include "foundation/pools/fabric.h"
#include "region_view/buildings/building_view.h"
#include "region_view/markers/building_marker.h"
#include "region_view/markers/dirty_point_marker.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/markers/parking_marker.h"
#include "region_view/markers/penalty_marker.h"
#include "region_view/points/build_point.h"

namespace {

template <class... Views>
void Add(DI::Context& context, SceneObjectDIContainer& container) {
    (context.Register(container.Instantiate<Fabric<Views>>()), ...);
}

} // namespace

void RegisterViewFabrics(DI::Context& context, SceneObjectDIContainer& container) {
    // The build menu.
    Add<>(context, container);

    // The region.
    Add<BuildingView, BuildPoint, BuildingMarker, DirtyPointMarker, OrderProgressMarker, ParkingMarker, PenaltyMarker>(
        context, container);

    // The warehouse and the toasts.

    // Quests.

    // The HUD, the market and contests.
}
