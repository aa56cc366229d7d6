#pragma once

#include "server/records/building.h"
#include "server/records/wallet.h"
#include "support/journey_test.h"

/// A journey that begins in a new guest's town.
class TownTest : public JourneyTest {
public:
    static constexpr int kTownhall = 1, kSawmill = 101;

    TownTest() { StartTown(); }

    /// The middle of a cell on the grass. Cells are counted from the townhall.
    static Vec3 Middle(Vec2i cell);
    static Vec2 OnScreen(Vec3 point);
    /// Drags the map until the point is in the middle of the screen.
    void BringIntoView(Vec3 point);
    void BringIntoView(const Building& building) { BringIntoView(GroundOf(building)); }
    void TapGround(Vec3 point);
    void TapCell(Vec2i cell) { TapGround(Middle(cell)); }
    void TapBuilding(const Building& building) { TapGround(GroundOf(building)); }
    Vec3 GroundOf(const Building& building) const;

    int PlayerId() const;
    float Money(CurrencyType currency) const;
    float Stock(int resourceId) const;
    /// The player's first building of the scheme.
    std::optional<Building> Own(int schemeId) const;

    /// Through the server's cheats.
    void Grant(CurrencyType currency, int amount);
    /// Cheats the price together and upgrades, behind the screen's back.
    void RaiseTownhall();
    /// Sits through the test video that is playing or about to.
    void WatchAd();
};
