#pragma once

#include "foundation/prelude.h"
#include "server/records/build_cell.h"
#include "state/coordinates/building_coordinates_func.h"

class LoginManager;
class RegionManager;

/// Keeps the free camera over the player's own cells and a margin around them. Without any, it sets no limits.
class PlayerAreaBounds final : public Object, public IDisposable {
public:
    PlayerAreaBounds(std::shared_ptr<RegionManager> region, std::shared_ptr<LoginManager> login,
                     std::shared_ptr<PlayerDataManager> playerData,
                     std::shared_ptr<BuildingCoordinatesFunc> coordinates);

    /// `fow` is the camera's field of view in degrees, both ways.
    float CheckZoom(float zoom, Vec2 fow) const;
    Vec3 CheckBounds(Vec3 origin, float zoom, Vec2 fow) const;

    void Dispose() override { _subs.TryDispose(); }

private:
    static constexpr float kCellOffset = 3.5f;

    void RefreshAll();
    void OnBuildingCreated(const UnitPtr<BuildCell>& cell);

    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<LoginManager> _login;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    Subscriptions _subs;
    /// In world x and z.
    std::optional<engine::Rect> _area;
};
