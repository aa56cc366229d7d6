#pragma once

#include "engine/render/line_renderer.h"
#include "foundation/containers/big_matrix.h"
#include "foundation/pools/object_pool.h"
#include "region_view/outline/outline_colors.h"
#include "server/records/build_cell.h"
#include "state/coordinates/building_coordinates_func.h"

/// Draws a line around one owner's land. The land only ever grows, and is retraced at most once a frame.
class OutlinePainter : public Component {
public:
    OutlineColors _catalog;
    /// For an owner of whom there is no record.
    Color _empty;
    ObjectPool<engine::LineRenderer> _lines;
    float _yOffset = 11.72f;
    float _innerOffset = 4.13f;

    /// `user` may be null.
    void Init(const UnitPtr<User>& user, RegionInfo regionInfo,
              std::shared_ptr<BuildingCoordinatesFunc> coordinatesFunc);
    /// Adds the chunk's private zone.
    void UpdateChunk(const Chunk& chunk);
    template <IRegionObject T>
    void UpdateBuilding(const T& regionObject) {
        _pending.push_back(_coordinates->Get(regionObject).AbsoluteCentred);
    }

private:
    void OnUpdate() override;
    void OnDestroy() override { _sub.Dispose(); }
    void OnUpdated(const User& user) { _color = _catalog[user]; }
    void UpdateLines();

    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    RegionInfo _regionInfo;
    Color _color;
    AdvMatrix::CompassBigMatrix<bool> _matrix;
    std::vector<Vec2i> _pending;
    Subscription _sub;
};
