/*
 * Plays the region scene of a freshly started town and checks what the player would see there:
 * camera, fog, buildings, cars, markers, territories and decoration. Changes come in by touch,
 * through the services and their server, or as records written straight into the client's
 * collections. The views follow those records, so a test usually awaits a request, runs some
 * frames and then compares scene objects, screen text or the log. The fixture's helpers translate
 * between cells, world positions, screen points and building coordinates.
 */
#include "engine/platform/screen.h"
#include "engine/render/frame.h"
#include "engine/scene/scenes.h"
#include "foundation/scenes/scene_loader.h"
#include "foundation/timing/time_utils.h"
#include "game_ui/posters/posters_window.h"
#include "kit/kit.h"
#include "region_view/buildings/region_presenter.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/fog/fog_of_war.h"
#include "region_view/grid.h"
#include "region_view/markers/markers_manager.h"
#include "region_view/markers/order_progress_marker.h"
#include "region_view/masks/occludee.h"
#include "region_view/orders/car.h"
#include "region_view/outline/territories.h"
#include "region_view/points/build_points.h"
#include "region_view/points/dirty_points_presenter.h"
#include "standins/server/served_test.h"
#include "startup/scenes/region_scene_bootstrap.h"
#include "state/quests/quests_manager.h"
#include "state/warehouse/warehouse_manager.h"
#include "support/journey_test.h"
#include "windows/framework/windows_manager.h"
#include "windows/orders/order_window.h"

using Core::CameraMovement::CameraMover;
using engine::Scenes::Find;

namespace {

constexpr int kSawmill = 101;

// The constructor starts the town before a test's body runs, so the bodies can look up scene
// objects and services at once. GoogleTest builds a new fixture for each test, and the made-up ids
// start over with it.
class JourneyRegion : public JourneyTest {
public:
    JourneyRegion() { StartTown(); }

    template <class T>
    static size_t Count() {
        return engine::Scenes::FindAll<T>().size();
    }

    static CameraLocation View() { return Find<CameraMover>()->CurrentLocation(); }
    /// Cells are counted from the townhall.
    static Vec3 Middle(Vec2i cell) { return RegionGrid::CornerOf(cell, RegionGrid::kGroundLevel) + Vec3(15, 0, 15); }
    static Vec2 OnScreen(Vec3 point) { return Find<CameraMover>()->Camera()->WorldToScreenPoint(point); }
    // Goes by way of the cell's world position, so the result carries the chunk, relative and
    // absolute forms that the different requests ask for.
    BuildingCoordinate Coordinate(Vec2i cell) const { return Service<BuildingCoordinatesFunc>()->Get(Middle(cell)); }
    int PlayerId() const { return Service<LoginManager>()->Login().Current().UserId; }

    // A mesh keeps three indices to a triangle, hence the division. Fewer triangles after a
    // clearing mean that the fog has drawn back.
    static size_t FogTriangles() {
        size_t count = 0;
        for (const auto& cluster : engine::Scenes::FindAll<FogCluster>())
            count += cluster->_filter->_mesh->Triangles().size() / 3;
        return count;
    }

    // Copies of the queues as they stand now, from the first entry of the orders' collection. They
    // do not follow later changes, so call this again after a cancel or a shipment. A queue's Info
    // may be empty, so check it before reading an order from it.
    std::vector<QueueOrder> Queues() const {
        std::vector<QueueOrder> queues;
        for (const auto& [id, queue] : Service<OrdersManager>()->Orders().Values().at(0).Value->Current()->Values())
            queues.push_back(queue->Current());
        return queues;
    }

    /// For situations that would take days of play, or that the server never brings about.
    template <class T>
    static UpdatableCollection<T>& Editable(const IUpdatableCollection<T>& collection) {
        // The cast down is unchecked: the collection passed in must really be an
        // UpdatableCollection. The reference is to the manager's own records, so an update through
        // it reaches the views without any request to the server.
        return const_cast<UpdatableCollection<T>&>(static_cast<const UpdatableCollection<T>&>(collection));
    }

    // Puts a building on a cell as two records, the build point and the building, which share one
    // id and one coordinate so that they agree on the place. The server knows nothing of either.
    // The first call in a test takes id 90001, and so an energy of 90001 % 50 = 1.
    void Conjure(Vec2i cell, int schemeId, int level, int ownerId) {
        const auto region = Service<RegionManager>();
        const BuildingCoordinate at = Coordinate(cell);
        const int id = ++_lastId;
        Editable(region->BuildPoints())
            .UpdateUnit(
                {.cellId = id, .ownerId = ownerId, .relative = at.Relative, .chunk = at.Chunk, .buildingId = id});
        Editable(region->Buildings())
            .UpdateUnit({.buildingId = id,
                         .schemeId = schemeId,
                         .level = level,
                         .ownerId = ownerId,
                         .x = at.Relative.x,
                         .y = at.Relative.y,
                         .cx = at.Chunk.x,
                         .cy = at.Chunk.y,
                         .energy = id % 50,
                         .energyTime = TimeUtils::UnixNowMs(),
                         .code = "01-020100"});
    }

private:
    int _lastId = 90'000;
};

TEST_F(JourneyRegion, EntersOnTheTownhallAndMovesWithinBounds) {
    Look("region-enter");
    EXPECT_LT(glm::distance(OnScreen(Middle({})), engine::Screen::Size() / 2.f), 1);
    EXPECT_TRUE(Reads("Build here"));

    // The same ground point is projected again after the drag. It must have moved by the finger's
    // 40 and 30 pixels, give or take 2.
    const Vec3 grabbed = Middle({-2, -2});
    const Vec2 target = OnScreen(grabbed) + Vec2(40, 30);
    Drag(OnScreen(grabbed), target);
    EXPECT_LT(glm::distance(OnScreen(grabbed), target), 2) << "the ground stays under the finger";

    const float yaw = View().Rotation;
    Pinch(3, 50);
    // Compared exactly, because the zoom has to stop at its near limit here and at its far limit
    // of 520 below, however wide the pinch.
    EXPECT_EQ(View().Zoom, 150);
    EXPECT_NEAR(View().Rotation, yaw + 50, 3);
    Look("region-near");

    Pinch(0.2f);
    EXPECT_EQ(View().Zoom, 520);
    // Four long drags the same way would carry an unbounded camera far off. It has to stay within
    // 60 units of the townhall, which is two cells, since Middle adds 15 for half of one.
    for (int i = 0; i < 4; ++i) Drag(engine::Screen::Size() * 0.25f, engine::Screen::Size() * 0.8f);
    EXPECT_LT(glm::distance(View().Origin, Middle({})), 60);
    Look("region-far");
    // Order markers are hidden at the far zoom. The tap on the parking marker must both bring the
    // camera to its cell and make them show again.
    EXPECT_FALSE(Shows("OrderProgressMarker"));

    Tap("ParkingMarker/Bubble");
    Run(1);
    EXPECT_LT(glm::distance(View().Origin, Middle({-1, 0})), 1);
    EXPECT_TRUE(Shows("OrderProgressMarker"));
}

TEST_F(JourneyRegion, AHeldCameraIgnoresTouchesAndResumesWhereItShould) {
    const auto camera = Find<CameraMover>();
    const Vec3 home = View().Origin;
    // While the camera is held on a cell, a drag must not shift it at all. Letting go returns it
    // to where it stood before the hold.
    camera->BuildMotion(Middle({2, 0}));
    Drag({50, 300}, {200, 300}, 1);
    EXPECT_EQ(View().Origin, Middle({2, 0}));
    camera->SetFreeMotion();
    Run(1);
    EXPECT_EQ(View().Origin, home);

    // A move made while the camera is free does count: letting go afterwards keeps the 10 units
    // instead of going back to the first place.
    camera->Move({10, 0, 0}, false);
    Run(1);
    camera->SetFreeMotion();
    Run(1);
    EXPECT_EQ(View().Origin, home + Vec3(10, 0, 0));
}

TEST_F(JourneyRegion, ClearingPushesTheFogBackAndABuildingRisesThere) {
    const Vec2i cell(1, 1);
    // Stays empty until a point reports a tap, and an empty optional equals no coordinate, so a
    // tap that hits nothing fails the comparison too.
    std::optional<BuildingCoordinate> tapped;
    Find<DirtyPointsPresenter>()->Tapped().Subscribe([&](const Ref<DirtyPoint>& point) { tapped = point->Position(); });
    TapAt(OnScreen(Middle({0, -2})));
    EXPECT_EQ(tapped, Coordinate({0, -2}));

    const size_t fog = FogTriangles(), points = Count<BuildPoint>();
    ASSERT_TRUE(Await(Service<RegionManager>()->ClearBuildPoint(Coordinate(cell).Chunk, Coordinate(cell).Relative)));
    Run(4);
    EXPECT_LT(FogTriangles(), fog);
    EXPECT_TRUE(Shows("DirtyPointMarker"));
    // Switched on while the cell is still being cleared: the point must keep its default material
    // until the clearing's marker is gone, and only then take the signature's.
    Find<BuildPoints>()->EnableSignature();
    Look("region-clearing");
    const auto point = Find<BuildPoints>()->GetClosest(Middle(cell));
    EXPECT_EQ(point->_renderers[0]->_material, point->_default);

    WaitUntilGone("DirtyPointMarker", 60);
    Step(2);
    EXPECT_EQ(point->_renderers[0]->_material, point->_signatured);
    Find<BuildPoints>()->DisableSignature();
    const Building sawmill = Await(Service<RegionManager>()->Build(kSawmill, Coordinate(cell).Absolute, 0));
    Look("region-rising");
    // Clearing and building together must leave as many build points as there were before both.
    EXPECT_EQ(Count<BuildPoint>(), points);
    EXPECT_EQ(Find<RegionPresenter>()->GetBuildingLocation(sawmill.buildingId).Position, Middle(cell));

    Await(Service<RegionManager>()->TakeOff(sawmill.buildingId));
    // All four parts zero is no rotation at all, as the identity has a w of 1. Here it is the
    // answer for a building that is no longer there.
    EXPECT_EQ(Find<RegionPresenter>()->GetBuildingLocation(sawmill.buildingId).Rotation, Quat(0, 0, 0, 0));
}

TEST_F(JourneyRegion, ANeighboursBuildingRisesFromAPush) {
    // A second client on the same server, with its own connection and sign-in. It has to settle in
    // this player's region and load its data before it can build there.
    ServedClient neighbour(server->Url(), "neighbour");
    ASSERT_TRUE(Await(neighbour.socket->Connect(false)));
    neighbour.socket->SetMinimumPriority(0);
    Await(neighbour.login->SignInDeviceId());
    Await(neighbour.regions->Settle(Service<RegionManager>()->Info().Current().regionId));
    Await(neighbour.playerData->Update());
    Await(neighbour.region->Update());
    Run(3);

    const Building sawmill = Await(neighbour.region->Build(kSawmill, neighbour.Absolute({0, -1}), 90));
    Step(10);
    const TransformLocation location = Find<RegionPresenter>()->GetBuildingLocation(sawmill.buildingId);
    EXPECT_EQ(location.Position.x, Service<BuildingCoordinatesFunc>()->Get(sawmill).GetWorldBuildingPosition().x);
    // A quarter turn about the vertical axis takes forward from z to x, so the 90 passed to Build
    // shows as an x of 1, up to rounding.
    EXPECT_NEAR(location.Forward().x, 1, 1e-4f);
    // An effect that is not free is in use, so at least one building effect must be playing for
    // the neighbour's sawmill.
    EXPECT_TRUE(std::ranges::any_of(engine::Scenes::FindAll<BuildingBuild>(),
                                    [](const auto& effect) { return !effect->Free(); }));

    // Their town lies under this player's fog.
    Find<FogOfWar>()->SetActive(false);
    Find<CameraMover>()->BuildMotion(location.Position);
    Look("region-neighbour");
}

TEST_F(JourneyRegion, CarsComeAndGoWithTheirOrders) {
    const auto orders = Service<OrdersManager>();
    const auto cars = engine::Scenes::FindAll<Car>();
    // An assertion, since the cars are indexed below.
    ASSERT_EQ(cars.size(), 3u);
    // A copy, because Queues returns temporaries and the shipment below replaces the order that
    // the amount came from.
    const Order order = *Queues()[0].Info;
    EXPECT_TRUE(Reads(Format("0/{0}", order.amount)));

    Service<LoginManager>()->AddMoney(5000, CurrencyType::diamond);
    ASSERT_TRUE(Await(Service<ResourcesMarketManager>()->InstantPurchase(order.itemId, order.amount)));
    // The one argument fills both places: an order for 12 goes from "0/12" to "12/12".
    EXPECT_TRUE(Reads(Format("{0}/{0}", order.amount)));
    ASSERT_TRUE(Await(orders->Cancel(Queues()[1])));
    Look("region-car-leaving");
    EXPECT_TRUE(Shows("PenaltyMarker"));
    ASSERT_TRUE(Await(orders->Ship(Queues()[0])));
    Run(3);
    // The references taken at the start turn empty once their cars are destroyed. With only the
    // third still alive, the second car counted below must be a new one.
    EXPECT_FALSE(cars[0] || cars[1]);
    EXPECT_TRUE(cars[2]);
    EXPECT_EQ(Count<Car>(), 2u);

    // A reload makes every view anew, in the frame in which the old ones go.
    Await(Service<RegionManager>()->Update());
    Await(orders->Update());
    // Moves the clock 130 seconds on, past the cancelled order's penalty, so that all three queues
    // have a car and an order marker again.
    wallClock.Shift(130);
    Run(4);
    EXPECT_EQ(Count<Car>(), 3u);
    EXPECT_EQ(Count<OrderProgressMarker>(), 3u);
    EXPECT_FALSE(Shows("PenaltyMarker"));
}

TEST_F(JourneyRegion, AmountsBeyondWhatAnIntegerHoldsReadShortOnOrdersAndQuests) {
    // A stock and a goal that the server never hands out, put straight into the town's records.
    for (const QueueOrder& queue : Queues()) {
        // 1e30 is far beyond the roughly 2.1 billion that a 32-bit integer holds, so a text made
        // by way of an int could not show it.
        if (queue.Info) Editable(Service<WarehouseManager>()->Items()).UpdateUnit({queue.Info->itemId, 1e30f});
    }
    auto& quests = Editable(Service<QuestsManager>()->Active());
    ASSERT_FALSE(quests.Collection().empty());
    QuestsManager::Quest quest = quests.Collection().front()->Current();
    // The first number is the progress and the second the goal, as the "0/1.00AF" expected below
    // shows.
    quest.details.reqs.front().counter = {0.f, 1e30f, 0.f};
    quests.UpdateUnit(quest);
    Run(1);

    const Order order = *Queues()[0].Info;
    EXPECT_TRUE(Reads(Format("1.00AF/{0}", order.amount))) << ScreenText();
    EXPECT_TRUE(Reads("0/1.00AF")) << ScreenText();
    Tap("OrderProgressMarker/Bubble");
    WaitFor("OrderWindow");
    Look("order-beyond-an-integer");
    EXPECT_TRUE(Service<WindowsManager>()->Get<OrderWindow>()->_count->GetText().starts_with("1.00AF/"));
}

TEST_F(JourneyRegion, OnlyACancelThatTheServerAcceptsIsReported) {
    // Counts the log anew at each call, so the same check serves before and after the refused
    // cancel.
    const auto reported = [&] { return log.Count("eventId : orderCancel"); };
    Tap("OrderProgressMarker/Bubble");
    Tap("OrderWindow/ui_order_cancel");
    WaitFor("PenaltyMarker");
    Run(3);
    EXPECT_EQ(reported(), 1);

    // The order goes while its window is open.
    Tap("OrderProgressMarker/Bubble");
    // These cancels go straight to the manager and leave the window open on an order that the
    // server no longer has. They add nothing to the count either: only the window's accepted
    // cancel is reported.
    for (const QueueOrder& queue : Queues()) {
        if (queue.Info) ASSERT_TRUE(Await(Service<OrdersManager>()->Cancel(queue)));
    }
    Tap("OrderWindow/ui_order_cancel");
    WaitUntil("it is refused", [&] { return log.Count("ERR_NOT_FOUND") > 0; });
    // Time for a wrong report to turn up before the count is compared.
    Run(1);
    EXPECT_EQ(reported(), 1);
}

TEST_F(JourneyRegion, AGrownTownStaysWithinTheBudget) {
    constexpr int kSchemes[] = {203, 102, 302, 202, 103, 301, 101, 303, 201, 1001};
    int count = 0;
    for (const Vec2i& cell : RegionGrid::Square(2)) {
        // Leaves out the townhall's cell with its neighbours to either side, and one corner cell.
        if ((cell.y == 0 && std::abs(cell.x) <= 1) || cell == Vec2i(-2, -2)) continue;
        // Schemes repeat after ten buildings and levels after six: with count at 7 the scheme is
        // 303 and the level 7 % 6 + 1 = 2. The cell with 701 uses up a turn as well, so the scheme
        // due there is passed over.
        Conjure(cell, cell == Vec2i(0, -2) ? 701 : kSchemes[count % 10], count % 6 + 1, PlayerId());
        ++count;
    }
    Run(4);
    Look("region-grown");
    // Recorded before the limits are checked, so the figures are in the test report whether or not
    // they hold.
    RecordProperty("draws", engine::Frame::Counters().draws);
    RecordProperty("triangles", engine::Frame::Counters().triangles);
    EXPECT_LE(engine::Frame::Counters().draws, 150);
    EXPECT_LE(engine::Frame::Counters().triangles, 40'000);
}

TEST_F(JourneyRegion, UnknownSchemesAndOwnersAreReportedAndSkipped) {
    const size_t views = Count<BuildingView>();
    Conjure({2, 2}, 4242, 1, PlayerId());
    // A known scheme with an owner that the region has no user for.
    Conjure({2, 1}, kSawmill, 1, 31337);
    Run(1);
    EXPECT_EQ(log.TakeErrors("There is no catalog building with id 4242"), 1);
    EXPECT_EQ(log.TakeErrors("31337"), 1);
    // Two records came in, and exactly one view may be added.
    EXPECT_EQ(Count<BuildingView>(), views + 1);
}

TEST_F(JourneyRegion, APointThatChangesHandsLeavesItsOldTerritory) {
    constexpr int kOther = 31337;
    const auto region = Service<RegionManager>();
    const auto territories = Find<Territories>();
    const auto point = Find<BuildPoints>()->GetClosest(Middle({0, -1}));
    // Reads the material through the point's present territory each time, so it follows a change
    // of territory.
    const auto tint = [&] { return point->_territory->_meshRenderer->_material; };
    const auto before = tint();

    // The new owner has to be known to the region before a cell names it; an unknown owner is
    // logged as an error.
    region->ForceUserChange({.userId = kOther});
    const auto isThePoint = [&](const BuildCell& cell) {
        return Service<BuildingCoordinatesFunc>()->Get(cell).GetWorldBuildingPosition() == point->Node().Position();
    };
    BuildCell cell = region->BuildPoints().Find(isThePoint)->Current();
    cell.ownerId = kOther;
    Editable(region->BuildPoints()).UpdateUnit(cell);
    // Read without running a frame: the update itself must move the point to its new territory.
    const auto after = tint();
    EXPECT_NE(after, before);
    EXPECT_FALSE(point->_playerOwner->IsActiveSelf());

    // The old territory paints all its members anew.
    territories->GetOrSpawn(PlayerId())->Init(*territories->GetUser(PlayerId()));
    // Were the point still among the old territory's members, this repaint would have given it the
    // old material back.
    EXPECT_EQ(tint(), after);
}

TEST_F(JourneyRegion, DecorationAppearsWhenTheTownComesNear) {
    // Built and constructed by hand, three cells beyond the building conjured below. Both kinds of
    // occludee sit on the one node, so they judge the same distance.
    auto& decoration = SceneObject::Create().SetPosition(Middle({5, 0})).Add<GfxOccludee>();
    decoration._gfx = decoration.Node().AddChild();
    decoration.Construct(Find<RegionPresenter>(), Service<BuildingCoordinatesFunc>());
    auto& group = decoration.Node().Add<GfxsOccludee>();
    group._gfxs = {group.Node().AddChild(), group.Node().AddChild()};
    group.Construct(Find<RegionPresenter>(), Service<BuildingCoordinatesFunc>());
    EXPECT_FALSE(decoration._gfx->IsActiveSelf() || group._gfxs[1]->IsActiveSelf());
    Conjure({2, 0}, kSawmill, 1, PlayerId());
    // No frame runs in between, so the new building alone must switch both on.
    EXPECT_TRUE(decoration._gfx->IsActiveSelf() && group._gfxs[1]->IsActiveSelf());
}

TEST_F(JourneyRegion, LeavingAndComingBackLeaksNothing) {
    const auto census = [] {
        // Inactive renderers count too, so one that is merely hidden and never destroyed still
        // shows up as a leak.
        return engine::Scenes::FindAll<engine::Renderer>(engine::Search::IncludeInactive).size();
    };
    const size_t renderers = census();
    // A weak pointer does not keep the mask alive, so its expiry at the end shows that nothing
    // else held on to it.
    const std::weak_ptr<const IReadOnlyMask> forest = Find<RegionPresenter>()->Forest();
    // The region refuses to be left for the lobby, and the scene must still be usable for the real
    // departure after it.
    EXPECT_THROW(Find<RegionSceneBootstrap>()->Load(SceneType::Lobby), InvalidOperationError);

    Find<RegionSceneBootstrap>()->Load(SceneType::Init);
    Step(3);
    EXPECT_EQ(Count<Car>() + Count<BuildingView>(), 0u);
    // Once more, in the middle of loading.
    WaitUntil("the region loads", [] { return static_cast<bool>(Find<RegionPresenter>()); });
    // A few frames only, so that this second departure falls while the region is still being
    // built.
    Step(4);
    Find<RegionSceneBootstrap>()->Load(SceneType::Init);
    Step(3);
    WaitForRegion();
    EXPECT_TRUE(forest.expired());
    // Equality catches both a renderer left behind and one that was not made again.
    EXPECT_EQ(census(), renderers);
}

TEST_F(JourneyRegion, ARewardThatArrivesIsShownAndCollected) {
    const auto rewards = Service<RewardsManager>();
    Await(rewards->AddWipeReward());
    Await(rewards->Update());
    WaitFor("WipeRewardWindow");
    Tap("WipeRewardWindow/ui_reward_collect");
    // Waits for the reward to leave the records, which a window that merely closes would not
    // prove.
    WaitUntil("it is collected", [&] { return rewards->Rewards().Collection().empty(); });
}

} // namespace
