/*
 * Checks orders with their marker, their car and the walk along cell edges. An order listens to
 * the warehouse collection and passes on the amounts of its own item, which the marker turns into
 * text. The car and the walk are tested by themselves, through time and position.
 */
#include "engine/ui/image.h"
#include "foundation/widgets/text_args.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/orders/car_gfx.h"
#include "region_view/orders/extended_order.h"
#include "region_view/orders/path.h"
#include "support/engine_test.h"

namespace {

class RegionOrders : public EngineTest {};

TEST_F(RegionOrders, AnOrderFollowsItsResourceFromWhenTheWarehouseGetsIt) {
    UpdatableCollection<WarehouseItem> items;
    ExtendedOrder order({.itemId = 21}, items);
    std::vector<float> seen;
    order.Updated().Subscribe([&] { seen.push_back(order.CurrentAmount()); });

    // The units are taken one at a time: item 11 is ignored and the two entries for 21 are
    // reported separately. After Dispose the 9 must not arrive.
    items.UpdateUnits({{11, 5}, {21, 2}, {21, 3}});
    order.Dispose();
    items.UpdateUnit({21, 9});
    EXPECT_THAT(seen, testing::ElementsAre(2, 3));
}

TEST_F(RegionOrders, TheMarkerReadsWhatTheWarehouseHoldsHoweverMuchThatIs) {
    UpdatableCollection<WarehouseItem> items;
    auto& marker = SceneObject::Create("Order").Add<OrderProgressMarker>();
    marker._icon = marker.Node().AddChild("Icon").Add<ui::Image>();
    marker._button = marker.Node().AddChild("Button").Add<MarkerButton>();
    marker._background = marker.Node().AddChild("Back").Add<ui::Image>();
    marker._coloredText = marker.Node().AddChild("Progress").Add<ui::Text>();
    marker._currentProgress = marker._coloredText->Node().Add<TextArgs>();
    marker._currentProgress->_text = "{0}/{1}";
    marker.Init(std::make_shared<ExtendedOrder>(Order{.itemId = 21, .amount = 10}, items), [] {});

    // Amounts are cut, not rounded, so 3.7 shows 3. 4e9 is past the signed 32-bit range and 1e30
    // past the 64-bit one, so neither may go through an integer of that size.
    const std::pair<float, std::string_view> cases[] = {
        {3.7f, "3/10"}, {4e9f, "4000000000/10"}, {1e30f, "1.00AF/10"}, {-1e30f, "-1.00AF/10"}};
    for (const auto& [held, shown] : cases) {
        items.UpdateUnits({{21, held}});
        EXPECT_EQ(marker._coloredText->GetText(), shown) << held;
    }
}

TEST_F(RegionOrders, ACarDrivesOffEvenWhenItsParkingIsGone) {
    const Ref<SceneObject> parking = SceneObject::Create().SetPosition({7, 0, 0});
    const auto car = Template<CarGfx>([](CarGfx& gfx) {
                         gfx._rizeDuration = gfx._demolishDuration = 1;
                         gfx._animator = gfx.Node().Add<engine::Animator>().State("rise").State("leave");
                         gfx._demolishTrigger = "leave";
                     }).Instantiate(*parking);
    parking->Destroy();
    Run(0.5);
    EXPECT_FALSE(car->Rized());
    EXPECT_EQ(car->Node().Position().x, 7);

    // Called halfway through the 1 s rise. Leaving takes a full second from here, so the car is
    // still there after 0.9 s and gone after 1.1 s.
    car->Demolish();
    Run(0.9);
    EXPECT_EQ(car->_animator->CurrentState(), "leave");
    Run(0.2);
    EXPECT_FALSE(car);
}

TEST_F(RegionOrders, AWalkKeepsToCellEdgesNearItsCentre) {
    auto& path = SceneObject::Create().Add<Path>();
    path._radius = 70;
    path.SetCenter({15, 0, 15});
    const Vec3 centre(30, 0, 30);
    // The centre (15, 15) has been moved to the cell corner (30, 30), and the first point is one
    // cell side away from it.
    EXPECT_EQ(glm::distance(path.GetNextPoint().Position, centre), 30);

    Vec3 at = centre;
    float farthest = 0;
    for (int steps = 0; steps < 200; ++steps) {
        const TransformLocation next = path.GetNextPoint(at);
        ASSERT_LT(glm::distance(next.Position, at + next.Forward() * 30.f), 0.01f);
        at = next.Position;
        farthest = std::max(farthest, glm::distance(at, centre));
    }
    // Corners lie 30 apart. Two sides out is 60, and one more across gives 67.1, both within 70,
    // while (60, 60) at 84.9 is too far.
    EXPECT_THAT(farthest, testing::AllOf(testing::Ge(60), testing::Le(70)));
}

} // namespace
