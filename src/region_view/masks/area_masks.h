#pragma once

#include "region_view/masks/mask.h"

/// Set on the free cells where anybody could build next: around townhalls, and beside other cells.
class BuildPointMask final : public Core::Presentation::Masks::Mask {
public:
    BuildPointMask(int radius, int playerId, std::shared_ptr<BuildingCoordinatesFunc> coordinates);

private:
    const Changes& GetChanges(const BuildCell& cell) const override;
    /// Weight 1 on the area, 0 on the rest of the square, and the cell itself ruled out.
    static Changes Area(int radius, bool (*contains)(Vec2i offset));

    int _playerId;
    Changes _townhall;
    Changes _building;
    Changes _enemyTownhall;
    Changes _enemyBuilding;
};

/// Set on the five by five cells around one user's townhall.
class TerritoryMask final : public Core::Presentation::Masks::Mask {
public:
    TerritoryMask(int userId, std::shared_ptr<BuildingCoordinatesFunc> coordinates)
        : Mask(std::move(coordinates)), _userId(userId) {}

private:
    const Changes& GetChanges(const BuildCell& cell) const override {
        return cell.ownerId == _userId && IsTownhall(cell) ? _townhall : _nothing;
    }

    int _userId;
    Changes _townhall = Square(2, 1);
    Changes _nothing;
};
