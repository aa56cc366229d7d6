/*
 * Has the container build one Fabric for each listed view class and registers it in the context,
 * where services can then ask for the factory of the view they need. The list is the whole of it:
 * a view left out has no factory registered here.
 */
#include "startup/view_fabrics.h"

#include "foundation/pools/fabric.h"
#include "game_ui/contests/ticket_windows.h"
#include "game_ui/hud/hud_button.h"
#include "game_ui/offers/offer_display.h"
#include "game_ui/quests/diary_button_unit.h"
#include "game_ui/quests/diary_unit.h"
#include "region_view/buildings/building_view.h"
#include "region_view/markers/building_marker.h"
#include "region_view/markers/dirty_point_marker.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/markers/parking_marker.h"
#include "region_view/markers/penalty_marker.h"
#include "region_view/points/build_point.h"
#include "windows/build_menu/build_window_unit.h"
#include "windows/build_menu/building_display.h"
#include "windows/build_menu/expanded_build_window_unit.h"
#include "windows/producers/resource_window_unit.h"
#include "windows/toasts/tost.h"

namespace {

// The comma fold expands from left to right, so the order of the list becomes the order of
// registration. Each factory has a type of its own, such as Fabric<BuildPoint>, which keeps them
// apart in the context.
template <class... Views>
void Add(DI::Context& context, SceneObjectDIContainer& container) {
    (context.Register(container.Instantiate<Fabric<Views>>()), ...);
}

} // namespace

void RegisterViewFabrics(DI::Context& context, SceneObjectDIContainer& container) {
    // A fixed order, which is also the order in which a restart disposes them.
    Add<ExpandedBuildWindowUnit, BuildWindowUnitPair, BuildingView, BuildPoint, ParkingMarker, BuildingMarker,
        PenaltyMarker, ResourceWindowUnit, OrderProgressMarker, OfferDisplay, DiaryUnit, DiaryButtonUnit,
        RequiromentPreview, Tost, HudButton, DirtyPointMarker, BuildingDisplay, TicketButton>(context, container);
}
