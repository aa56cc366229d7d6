/*
 * Declares the component that divides a region's outline among its owners, with one painter for an
 * owner id.
 */
#pragma once

#include <map>

#include "region_view/outline/outline_painter.h"

class RegionManager;

/// Keeps an outline painter for each owner, and feeds it that owner's chunks and cells.
class OuntlinePainterList : public Component {
public:
    Template<OutlinePainter> _template;

    void Construct(std::shared_ptr<RegionManager> region, std::shared_ptr<BuildingCoordinatesFunc> coordinates);
    void Init();

private:
    INJECT(Construct);

    void OnDestroy() override { _subs.TryDispose(); }
    void Clear();
    void OnChunkCreated(const UnitPtr<Chunk>& chunk);
    void OnBuildPointCreated(const UnitPtr<BuildCell>& cell);
    OutlinePainter& GetPainter(int ownerId);

    std::shared_ptr<RegionManager> _region;
    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    // Filled by `GetPainter` when an owner first appears, and emptied by `Clear`, which `Init`
    // runs before it reads the region again.
    std::map<int, Ref<OutlinePainter>> _spawnedUnits;
    Subscriptions _subs;
};
