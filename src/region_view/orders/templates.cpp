/*
 * Builds the bays of a parking and describes the trucks that visit them. `AddParkings` creates a
 * `Parking` for each place and gives it a `Truck` template in its own colour; the truck is made
 * later, when the bay instantiates the template. `Truck` joins the mesh from `DrawTruck` with
 * three clips, which `AnimationCarGfx` plays in turn.
 */
#include "region_view/orders/templates.h"

#include "region_view/art/building_models.h"
#include "region_view/art/props.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/markers/penalty_marker.h"
#include "region_view/markers/templates.h"
#include "region_view/orders/car.h"
#include "region_view/orders/parkings.h"

using engine::AnimationClip;
using namespace art;

namespace {

// The front faces negative z. A part's y is its underside, so the cab stacks up: 1.4 + 2 = 3.4 for
// the glass, 3.4 + 1.7 = 5.1 for the roof.
void DrawTruck(Shape& shape, Color paint) {
    shape.Shadow({0, 0.15f, 0}, {4.2f, 7.6f}).Box({0, 0.9f, 0}, {4.6f, 0.8f, 11.6f}, kIron);
    shape.Box({0, 1.7f, 1.9f}, {5.4f, 5, 8}, kSnow).Box({0, 3.4f, 1.9f}, {5.5f, 1.3f, 8.1f}, paint);
    shape.Box({0, 1.4f, -4.1f}, {5, 2, 3.8f}, paint)
        .Taper({0, 3.4f, -3.8f}, {4.8f, 1.7f, 3.2f}, {4.4f, 2.4f}, kGlass)
        .Box({0, 5.1f, -3.8f}, {4.6f, 0.4f, 2.7f}, paint);
    shape.Mirrored([](Shape& side) {
        side.Panel({1.6f, 2.1f, -6.06f}, {0.9f, 0.7f}, kGold);
        for (const float z : {-3.8f, 3.6f}) side.Beam({1.9f, 1.1f, z}, {2.85f, 1.1f, z}, 2.1f, kIron.Darker(0.3f), 6);
    });
}

/// It backs into its bay, idles there with its engine running, and drives off to the front.
Template<Car> Truck(Color paint) {
    return [paint](Car& car) {
        constexpr float kArrival = 1, kDeparture = 1;
        const Vec3 road(0, 0, -16);
        SceneObject& root = car.Node();
        // The mesh is shared under its name, so the name has to contain the colour, the one thing
        // that differs.
        auto& body = kit::AddModel(root, kit::SharedMesh("region/truck/" + paint.ToHex(),
                                                         [=](Shape& shape) { DrawTruck(shape, paint); }))
                         .Node();
        auto& player = root.Add<engine::AnimationPlayer>();
        auto& gfx = root.Add<AnimationCarGfx>();
        // Equal to the clip's length, so the car counts as arrived when it stops moving.
        gfx._rizeDuration = kArrival;
        gfx._demolishDuration = kDeparture;
        gfx._rize = {player, AnimationClip(kArrival)
                                 .Move(body, road, {}, Curve::EaseOut())
                                 .Scale(body, {{0, 0}, {0.3f, 1.08f}, {0.45f, 1}})};
        gfx._idle = {player, AnimationClip(0.5f)
                                 .Move(body, {}, {0, 0.14f, 0}, {{0, 0}, {0.5f, 1}, {1, 0}})
                                 .Scale(body, Curve::Constant(1))
                                 .Loop()};
        // Full size until 0.7, then it shrinks to nothing at the end.
        gfx._demolish = {
            player, AnimationClip(kDeparture).Move(body, {}, road, Curve::EaseIn()).Scale(body, {{0.7f, 1}, {1, 0}})};

        // Only measured: a tap on a truck belongs to the parking under it.
        car._collider = root.Add<engine::BoxCollider>(Vec3(0, 3.5f, 0), Vec3(6, 7, 12));
        car._collider->SetEnabled(false);
        // Ahead of the bumper, so that three markers leave the trucks and the town behind them in view.
        car._localOffset = {0, -7, -13};
        car._gfx = gfx;
    };
}

} // namespace

Parkings& AddParkings(SceneObject& parking, Ref<engine::BoxCollider> bounds, bool contest) {
    const std::array paints = contest ? std::array{kGold, kPurple, kPink} : std::array{kRed, kBlue, kGreen};
    auto& parkings = parking.Add<Parkings>();
    for (const Vec3& place : ParkingBays()) {
        auto& bay = parking.AddChild("Bay").SetLocalPosition(place).Add<Parking>();
        // The list's size is the index of the bay being made, as the bay is added further down.
        // `at` throws if there are more bays than the three colours.
        bay._template = Truck(paints.at(parkings._parkings.size()));
        bay._orderMarker = BuildOrderProgressMarker;
        bay._marker = BuildPenaltyMarker;
        bay._bounds = bounds;
        parkings._parkings.emplace_back(bay);
    }
    return parkings;
}
