/*
 * Builds cells from the two forms the server uses, a record and a row of numbers. The overloads
 * form a chain: the row is turned into a record, the record's chunk is looked up by id, and the
 * chunk's position completes the cell.
 */
#include "server/records/build_cell.h"

#include "engine/core/format.h"
#include "engine/core/lookup.h"

namespace Core::Network::Data {

BuildCell BuildCell::From(const RawCell& cell, engine::Vec2i chunk) {
    return {cell.cellId, cell.chunkId, cell.userId, cell.Relative(), chunk, cell.buildingId, cell.readyFrom};
}

BuildCell BuildCell::From(const RawCell& cell, const std::vector<Chunk>& chunks) {
    const Chunk* chunk = engine::FindBy(chunks, &Chunk::chunkId, cell.chunkId);
    if (!chunk) throw engine::InvalidOperationError(engine::Format("No chunk matches the id {0}", cell.chunkId));
    return From(cell, chunk->GetPosition());
}

BuildCell BuildCell::From(const std::vector<int64_t>& rawCell, const std::vector<Chunk>& chunks) {
    constexpr size_t kFields = 8;
    if (rawCell.size() != kFields) throw std::invalid_argument("rawCell");
    const auto field = [&](size_t index) { return static_cast<int>(rawCell[index]); };
    // Index 5, the kind, is skipped because a cell does not keep it: {7, 3, 42, 4, 9, 1, 0, 500}
    // is cell 7 of chunk 3 at (4, 9), owned by 42, without a building and clear from 500.
    return From(RawCell{.cellId = field(0),
                        .chunkId = field(1),
                        .userId = field(2),
                        .x = field(3),
                        .y = field(4),
                        .buildingId = field(6),
                        .readyFrom = rawCell[7]},
                chunks);
}

} // namespace Core::Network::Data
