#pragma once

#include <map>

#include "region_view/masks/mask_chunk.h"
#include "server/records/build_cell.h"
#include "state/coordinates/building_coordinates_func.h"

namespace Core::Presentation::Masks {

/// A mask to which every build cell adds weights around itself.
class Mask : public IReadOnlyMask {
public:
    MaskChunkPtr Get(Vec2i centredChunk) const override;

    // Each of these is one batch, after which the chunks that changed say so.
    void OnBuildingsCreated(const std::vector<UnitPtr<BuildCell>>& cells);
    void OnBuildPointCreated(const UnitPtr<BuildCell>& cell) { OnBuildingsCreated({cell}); }
    void OnBuildingDestroying(const UnitPtr<BuildCell>& cell);

    /// Whether it is the middle cell of its chunk.
    bool IsTownhall(const BuildCell& cell) const { return cell.relative == Vec2i(_coordinates->ChunkSize() / 2); }

protected:
    struct Change {
        Vec2i offset;
        int weight;
    };
    using Changes = std::vector<Change>;

    explicit Mask(std::shared_ptr<BuildingCoordinatesFunc> coordinates) : _coordinates(std::move(coordinates)) {}

    /// Weight 1 on every cell within the radius, but `centreWeight` on the cell itself.
    static Changes Square(int radius, int centreWeight);

    virtual int MinValue() const { return 0; }
    virtual int DefaultValue() const { return 0; }
    virtual const Changes& GetChanges(const BuildCell& cell) const = 0;

private:
    void ChangeCells(const BuildCell& cell, bool positive);
    MaskChunk& GetOrSpawn(Vec2i centredChunk);
    void UpdateDirtyChunks();

    std::shared_ptr<BuildingCoordinatesFunc> _coordinates;
    /// By x, then y.
    std::map<std::pair<int, int>, std::shared_ptr<MaskChunk>> _chunks;
};

} // namespace Core::Presentation::Masks

/// Set near the player's own cells.
class CullingMask final : public Core::Presentation::Masks::Mask {
public:
    CullingMask(int radius, int playerId, std::shared_ptr<BuildingCoordinatesFunc> coordinates)
        : Mask(std::move(coordinates)), _playerId(playerId), _changes(Square(radius, 1)) {}

private:
    const Changes& GetChanges(const BuildCell& cell) const override {
        return cell.ownerId == _playerId ? _changes : _empty;
    }

    int _playerId;
    Changes _changes;
    /// Only makes the cell's chunk exist.
    Changes _empty = Square(0, 0);
};

/// Set near the player's own cells, except where anybody's cell lies.
class ForestMask final : public Core::Presentation::Masks::Mask {
public:
    ForestMask(int radius, int playerId, std::shared_ptr<BuildingCoordinatesFunc> coordinates)
        : Mask(std::move(coordinates)), _playerId(playerId), _building(Square(radius, kShadowDepth)) {}

private:
    /// More than all the neighbours together can make up for.
    static constexpr int kShadowDepth = -3000;

    const Changes& GetChanges(const BuildCell& cell) const override {
        return cell.ownerId == _playerId ? _building : _enemyBuilding;
    }

    int _playerId;
    Changes _building;
    Changes _enemyBuilding = Square(0, kShadowDepth);
};
