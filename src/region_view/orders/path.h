#pragma once

#include "foundation/objects/transform_location.h"
#include "region_view/grid.h"

/// A random walk along the edges of cells that stays near a centre.
class Path : public Component {
public:
    float _radius = 150;

    /// The walk starts from the far corner of the cell with this middle.
    void SetCenter(Vec3 center) { _center = center + Vec3(1, 0, 1) * (RegionGrid::kCellSize / 2); }

    /// One cell on from `current`, facing the way it went.
    TransformLocation GetNextPoint(std::optional<Vec3> current = {}) const {
        const Vec3 from = current.value_or(_center);
        Vec3 step = RegionGrid::CornerOf(Random::Shared().Pick(RegionGrid::kDirections));
        if (glm::distance(from + step, _center) > _radius) step = -step;
        return {from + step, engine::LookRotation(step)};
    }

private:
    Vec3 _center;
};

// These two only mark objects.
class ParkingPath : public Component {};
class CarSpawner : public Component {};
