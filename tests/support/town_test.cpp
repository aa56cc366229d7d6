/*
 * Gives town journeys their hands and eyes: world points are turned into screen spots to drag and
 * tap, and balances, stock and buildings are read straight from the client's managers. Taps go
 * through BringIntoView and then TapGround, which looks for a spot that no widget covers. The
 * cheats change the state through the managers and wait for the result, so a test can go on from
 * the new state at once.
 */
#include "support/town_test.h"

#include "engine/platform/screen.h"
#include "engine/scene/scenes.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/grid.h"
#include "state/account/login_manager.h"
#include "state/coordinates/building_coordinates_func.h"
#include "state/market/resources_market_manager.h"
#include "state/prices/building_upgrade_price_func.h"
#include "state/region/region_manager.h"
#include "state/warehouse/warehouse_manager.h"

Vec3 TownTest::Middle(Vec2i cell) {
    constexpr float kHalfCell = BuildingCoordinate::kCellSize / 2;
    return RegionGrid::CornerOf(cell, RegionGrid::kGroundLevel) + Vec3(kHalfCell, 0, kHalfCell);
}

Vec2 TownTest::OnScreen(Vec3 point) {
    return engine::Scenes::Find<Core::CameraMovement::CameraMover>()->Camera()->WorldToScreenPoint(point);
}

// Gives up quietly after five drags, so a point that the map cannot bring closer does not hang the
// test. TapGround is what throws if no spot can be tapped then.
void TownTest::BringIntoView(Vec3 point) {
    const Vec2 size = engine::Screen::Size(), centre = size / 2.f;
    const engine::Rect inView{size * 0.2f, size * 0.8f};
    Run(0.5);
    for (int drags = 0; drags < 5 && !inView.Contains(OnScreen(point)); ++drags) {
        // A drag starts at the centre and covers at most 30% of each side, so the finger stays on
        // the screen. On a width of 1000, a point at x = 1400 asks for -900, is held to -300, and
        // the finger goes from 500 to 200.
        const Vec2 way = glm::clamp(centre - OnScreen(point), -size * 0.3f, size * 0.3f);
        Drag(centre, centre + way, 1);
        Run(1);
    }
}

void TownTest::TapGround(Vec3 point) {
    BringIntoView(point);
    // Markers hover over the town, so feel around the cell for a bit of it that is bare.
    for (const Vec2& aside : {Vec2(0, 0), Vec2(-7, -7), Vec2(7, -7), Vec2(-7, 7), Vec2(7, 7)}) {
        // The ground lies in x and z, so the second number of the offset goes to z.
        const Vec2 spot = OnScreen(point + Vec3(aside.x, 0, aside.y));
        if (engine::Rect{{}, engine::Screen::Size()}.Contains(spot) && ui::Raycast(spot).empty()) return TapAt(spot);
    }
    throw std::runtime_error("The ground is covered or out of reach. On screen: " + ScreenText());
}

Vec3 TownTest::GroundOf(const Building& building) const {
    const Vec3 position = Service<BuildingCoordinatesFunc>()->Get(building).GetWorldBuildingPosition();
    return {position.x, RegionGrid::kGroundLevel, position.z};
}

int TownTest::PlayerId() const {
    return Service<LoginManager>()->Login().Current().UserId;
}

float TownTest::Money(CurrencyType currency) const {
    return Service<LoginManager>()->Wallet().Current().Get(currency);
}

float TownTest::Stock(int resourceId) const {
    const auto item =
        Service<WarehouseManager>()->Items().Find([=](const auto& held) { return held.itemId == resourceId; });
    return item ? item->Current().amount : 0;
}

std::optional<Building> TownTest::Own(int schemeId) const {
    const auto own = Service<RegionManager>()->Buildings().Find(
        [&](const Building& building) { return building.ownerId == PlayerId() && building.schemeId == schemeId; });
    return own ? std::optional(own->Current()) : std::nullopt;
}

void TownTest::Grant(CurrencyType currency, int amount) {
    const float before = Money(currency);
    Service<LoginManager>()->AddMoney(amount, currency);
    // Waits for a change, not for an exact sum, so the amount must move the balance: 0 would leave
    // this waiting.
    WaitUntil("the money arrives", [&] { return Money(currency) != before; });
}

void TownTest::RaiseTownhall() {
    // Throws if the player owns no townhall. This is a copy, so the price below is that of the
    // building before its upgrade.
    const Building townhall = Own(kTownhall).value();
    Grant(CurrencyType::gold, 5000);
    Grant(CurrencyType::diamond, 1000);
    for (const auto& [id, amount] : Service<BuildingUpgradePriceFunc>()->CalculateUpgradePrice(townhall)) {
        // Gold was granted above. Each other resource is bought and awaited in turn, so the stock
        // is complete before LevelUp.
        if (id != CurrencyTypeExtentions::GetResourceId(CurrencyType::gold)) {
            Await(Service<ResourcesMarketManager>()->InstantPurchase(id, amount));
        }
    }
    Await(Service<RegionManager>()->LevelUp(townhall.buildingId, {}));
    Run(1);
}

void TownTest::WatchAd() {
    // The video may not have started yet, and waiting only for its absence would then succeed too
    // early.
    WaitFor("TestVideo");
    WaitUntilGone("TestVideo");
    Run(2);
}
