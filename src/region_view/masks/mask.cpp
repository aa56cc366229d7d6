/*
 * Adds a cell's weights to the chunks around it when it is created, and takes them away when it
 * goes. Changes are collected first, and the chunks are updated once at the end of a batch.
 */
#include "region_view/masks/mask.h"

#include "region_view/grid.h"

namespace Core::Presentation::Masks {

Mask::Changes Mask::Square(int radius, int centreWeight) {
    Changes changes;
    for (const Vec2i& offset : RegionGrid::Square(radius))
        changes.push_back({offset, offset == Vec2i() ? centreWeight : 1});
    return changes;
}

// Gives null for a chunk that no cell has reached yet.
MaskChunkPtr Mask::Get(Vec2i centredChunk) const {
    const auto found = _chunks.find({centredChunk.x, centredChunk.y});
    return found == _chunks.end() ? nullptr : found->second;
}

void Mask::OnBuildingsCreated(const std::vector<UnitPtr<BuildCell>>& cells) {
    for (const auto& cell : cells) ChangeCells(cell->Current(), true);
    UpdateDirtyChunks();
}

void Mask::OnBuildingDestroying(const UnitPtr<BuildCell>& cell) {
    // The cell must still give the same changes as when it was added, or some weight stays behind.
    ChangeCells(cell->Current(), false);
    UpdateDirtyChunks();
}

void Mask::ChangeCells(const BuildCell& cell, bool positive) {
    const Vec2i absolute = _coordinates->Get(cell).Absolute;
    for (const auto& [offset, weight] : GetChanges(cell)) {
        const Vec2i target = absolute + offset;
        // The grid starts at zero, so offsets past its edge are dropped.
        if (target.x < 0 || target.y < 0) continue;
        const BuildingCoordinate coordinate = _coordinates->Get(target);
        GetOrSpawn(coordinate.ChunkCentered).Change(coordinate.Relative, positive ? weight : -weight);
    }
}

MaskChunk& Mask::GetOrSpawn(Vec2i centredChunk) {
    auto& chunk = _chunks[{centredChunk.x, centredChunk.y}];
    // Chunks are made on first use and kept, even when their weights return to the default.
    if (!chunk) chunk = std::make_shared<MaskChunk>(_coordinates->ChunkSize(), MinValue(), DefaultValue());
    return *chunk;
}

void Mask::UpdateDirtyChunks() {
    for (const auto& [position, chunk] : _chunks) chunk->Update();
}

} // namespace Core::Presentation::Masks
