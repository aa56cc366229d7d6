/*
 * Maintains a rectangle around the player's cells and limits the zoom and the origin by it,
 * treating the view as a ball around the origin. A new building only widens the rectangle; a
 * change of the region's info or the player's region rebuilds it.
 */
#include "region_view/camera/player_area_bounds.h"

#include "region_view/grid.h"
#include "state/account/login_manager.h"
#include "state/region/player_data_manager.h"
#include "state/region/region_manager.h"

namespace {

/// The radius of the ball that just fits into the view, one unit ahead.
float RadiusPerZoom(Vec2 fow) {
    // The narrower angle decides. For 60 by 40 degrees it is sin 20, about 0.342, so a zoom of 50
    // shows a ball of radius 17.1.
    return std::sin(glm::radians(std::min(fow.x, fow.y)) / 2);
}

/// A range that is inside out stands for its middle.
float Clamp(float value, float min, float max) {
    // std::clamp is undefined for crossed limits, so 12 to 8 gives 10 instead.
    return min < max ? std::clamp(value, min, max) : (min + max) / 2;
}

} // namespace

PlayerAreaBounds::PlayerAreaBounds(std::shared_ptr<RegionManager> region, std::shared_ptr<LoginManager> login,
                                   std::shared_ptr<PlayerDataManager> playerData,
                                   std::shared_ptr<BuildingCoordinatesFunc> coordinates)
    : _region(std::move(region)), _login(std::move(login)), _coordinates(std::move(coordinates)) {
    _subs.push_back(_region->BuildPoints().UnitCreated().Subscribe(this, &PlayerAreaBounds::OnBuildingCreated));
    _subs.push_back(_region->Info().Subscribe(this, &PlayerAreaBounds::RefreshAll));
    _subs.push_back(playerData->Region().Subscribe(this, &PlayerAreaBounds::RefreshAll));
    RefreshAll();
}

void PlayerAreaBounds::RefreshAll() {
    // Widening can't take a cell away, so a rebuild has to start from nothing.
    _area.reset();
    for (const auto& cell : _region->BuildPoints().Collection()) OnBuildingCreated(cell);
}

void PlayerAreaBounds::OnBuildingCreated(const UnitPtr<BuildCell>& cell) {
    if (cell->Current().ownerId != _login->Login().Current().UserId) return;
    const Vec3 position = _coordinates->Get(cell->Current()).GetWorldBuildingPosition();
    const Vec2 middle(position.x, position.z);
    // Each building adds a square that reaches 3.5 cells from its middle in every direction.
    const engine::Rect around = engine::Rect{middle, middle}.Grown(kCellOffset * RegionGrid::kCellSize);
    _area = _area ? engine::Rect{glm::min(_area->min, around.min), glm::max(_area->max, around.max)} : around;
}

float PlayerAreaBounds::CheckZoom(float zoom, Vec2 fow) const {
    if (!_area) return zoom;
    // The longer side sets the limit, so the ball may overhang the shorter one. An area of 100 by
    // 60 allows a radius of 50, which leaves CheckBounds crossed limits on the short side, and the
    // origin is centred there.
    return std::clamp(zoom, 0.f, std::max(_area->Size().x, _area->Size().y) / 2 / RadiusPerZoom(fow));
}

Vec3 PlayerAreaBounds::CheckBounds(Vec3 origin, float zoom, Vec2 fow) const {
    if (!_area) return origin;
    const engine::Rect allowed = _area->Grown(-RadiusPerZoom(fow) * zoom);
    return {Clamp(origin.x, allowed.min.x, allowed.max.x), origin.y, Clamp(origin.z, allowed.min.y, allowed.max.y)};
}
