/*
 * Adds the metrics components to one object and sets the thresholds of those that count steps.
 */
#include "services/metrics/templates.h"

#include "services/metrics/contest_room_metrics.h"
#include "services/metrics/fps_metrics.h"
#include "services/metrics/offer_metrics.h"
#include "services/metrics/step_metrics.h"

void Core::Analytics::AddMetrics(SceneObject& object) {
    // Thresholds must be set before injection, which works out the starting band from them.
    // Reports carry a threshold's index, so inserting one renumbers those above it.
    object.Add<BuildingEnergyMetrics>()._steps = {10, 50, 100, 500, 1'000, 5'000, 10'000, 50'000};
    object.Add<BuildingMetrics>()._steps = {1, 3, 5, 10, 20, 50};
    object.Add<BuildingUpgradeMetrics>()._steps = {1, 3, 5, 10, 25, 50, 100};
    object.Add<GoldMetrics>()._steps = {500, 1'000, 5'000, 10'000, 50'000, 100'000, 1'000'000};
    object.Add<OrderMetrics>()._steps = {1, 5, 10, 25, 50, 100, 500, 1'000};
    object.Add<ContestRoomMetrics>();
    object.Add<OfferMetrics>();
    object.Add<FpsMetrics>();
}
