/*
 * Builds the grid of cells and keeps it in step with the pieces standing on it. Placing, moving
 * and swapping first test the target, then empty the old cells if there are any, then put the
 * piece down and raise Changed. That order matters, because a cell refuses a second piece and Put
 * does not test its points. The searches share the same bounds check, so points off the board
 * simply fail.
 */
#include "minigame/model/board/board.h"

namespace Emberfold {
namespace {

constexpr int kLongestSide = 500;

/// The two columns without their corners, then the two rows.
GridPoints Ring(Vec2i center, int radius) {
    // Leaving the corners to the rows keeps any cell from being listed twice: radius 1 gives 2 + 6
    // = 8 cells, radius 2 gives 6 + 10 = 16. The radius must be at least 1, as 0 would list the
    // centre twice.
    GridPoints ring;
    for (const int x : {radius, -radius}) {
        for (int y = 1 - radius; y < radius; ++y) ring.push_back(center + Vec2i(x, y));
    }
    for (const int y : {radius, -radius}) {
        for (int x = -radius; x <= radius; ++x) ring.push_back(center + Vec2i(x, y));
    }
    return ring;
}

} // namespace

bool Board::IsValidResolution(Vec2i resolution) {
    return std::min(resolution.x, resolution.y) >= 0 && std::max(resolution.x, resolution.y) <= kLongestSide;
}

Vec2i Board::GetClosest(const GridPoints& points, Vec3 worldPoint) {
    // The minimum of an empty range is undefined, so this has to be caught first.
    if (points.empty()) throw InvalidOperationError("There are no points to choose from");
    return std::ranges::min(points, {}, [&](Vec2i point) { return SquaredDistance(GridToWorld(point), worldPoint); });
}

void Board::Init(Vec2i resolution) {
    // Clearing comes before the size is tested, so a refused size leaves an empty board and not
    // the old one.
    Clear();
    if (!IsValidResolution(resolution)) return Console::Error("A board cannot measure " + V2(resolution).ToString());
    _resolution = resolution;
    for (int x = 0; x < resolution.x; ++x) {
        // The inner loop runs over y, and TryGetCell's index depends on that order.
        for (int y = 0; y < resolution.y; ++y) {
            auto& node = Node().AddChild(Format("Cell x:{0} y:{1}", x, y));
            _cells.emplace_back(node.SetPosition(GridToWorld({x, y})).Add<Cell>());
        }
    }
}

void Board::Clear() {
    // With the size at zero, lookups find no cell while the old ones are being disposed of.
    _resolution = {0, 0};
    for (const auto& cell : std::exchange(_cells, {})) {
        if (cell) cell->Dispose();
    }
}

bool Board::PositionExist(Vec2i point) const {
    return point.x >= 0 && point.y >= 0 && point.x < _resolution.x && point.y < _resolution.y;
}

Ref<Board::Cell> Board::TryGetCell(Vec2i point) const {
    // A column holds `_resolution.y` cells, so on a 9 by 15 board the point (2, 3) is cell 2 * 15
    // + 3 = 33.
    return PositionExist(point) ? _cells[point.x * _resolution.y + point.y] : nullptr;
}

bool Board::CheckPoint(Vec2i point, const CellTest& test) const {
    const auto cell = TryGetCell(point);
    return cell && test(*cell);
}

GridPoints Board::CheckPoints(GridPoints points, const CellTest& test) const {
    std::erase_if(points, [&](Vec2i point) { return !CheckPoint(point, test); });
    return points;
}

bool Board::CanPlace(Vec2i cell, Angle angle, const GridPoints& footprint) const {
    return CanPlace(GridExtentions::GridPositionsFromRelatives(footprint, GridToWorld(cell), angle));
}

bool Board::CanMoveObject(const GridPoints& points, const std::vector<Ref<CellObject>>& ignored) const {
    // Points off the board fail, and an empty list passes.
    return std::ranges::all_of(points, [&](Vec2i point) {
        const auto cell = TryGetCell(point);
        return cell && (cell->Free() || std::ranges::count(ignored, cell->Content()) > 0);
    });
}

bool Board::CanMoveObject(CellObject& piece, Vec2i cell, Angle angle) const {
    // The piece ignores itself, so it may move onto cells it already covers, as when a piece on
    // (2, 3) and (2, 4) shifts by one to (2, 4) and (2, 5).
    return CanMoveObject(piece.Configuration().GetGridPositions(cell, angle), {piece});
}

bool Board::CanFlipObjects(CellObject& first, CellObject& second) const {
    const auto fitsAt = [&](const CellConfiguration& moved, const CellConfiguration& place) {
        // Each piece is tried at the other's origin and facing, with the cells of both counted as
        // free.
        return CanMoveObject(moved.GetGridPositions(place.BoardOrigin(), place.Angle()), {first, second});
    };
    return fitsAt(first.Configuration(), second.Configuration()) &&
           fitsAt(second.Configuration(), first.Configuration());
}

bool Board::SpawnObject(Vec2i cell, Angle angle, const PieceTemplate& piece, const SetUp& setUp) {
    // Tested before anything is instantiated, so a refusal leaves no stray object behind.
    if (!CanPlace(cell, angle, piece.Footprint)) return false;
    const auto made = piece.Instantiate(cell, angle);
    Put(*made, cell, angle);
    if (setUp) setUp(*made);
    Changed();
    return true;
}

void Board::MoveObject(CellObject& piece, Vec2i cell, Angle angle) {
    if (!CanMoveObject(piece, cell, angle)) return;
    // The old cells are worked out from where the piece stands now, so they must be emptied before
    // Put moves it.
    Vacate(piece, &Cell::ClearContent);
    Put(piece, cell, angle);
    Changed();
}

void Board::FlipObjects(CellObject& first, CellObject& second) {
    if (!CanFlipObjects(first, second)) return;
    // Kept aside because the first Put overwrites the first piece's placement, which the second
    // still needs.
    const Vec2i firstOrigin = first.Configuration().BoardOrigin();
    const Angle firstAngle = first.Configuration().Angle();
    // Both pieces are lifted before either is put down, or SetContent would refuse cells the other
    // still holds.
    Vacate(first, &Cell::ClearContent, &second);
    Vacate(second, &Cell::ClearContent, &first);
    Put(first, second.Configuration().BoardOrigin(), second.Configuration().Angle());
    Put(second, firstOrigin, firstAngle);
    Changed();
}

void Board::DestroyObject(CellObject& piece) {
    // Its cells may belong to another piece by now.
    if (!piece.IsActiveAndEnabled()) return;
    Vacate(piece, &Cell::DestroyContent);
    Changed();
}

void Board::DestroyObjectInPoint(Vec2i point) {
    if (const auto piece = GetComponentInPoint<CellObject>(point)) DestroyObject(*piece);
}

std::optional<Vec2i> Board::GetClosestPoint(Vec3 worldPoint, int maxRadius, const CellTest& test) const {
    // Keeps the centre within -1000 to 1000, so a far-off point cannot lead to huge ring
    // coordinates. No board reaches past 499, so a clamped centre still lies well outside.
    const Vec2i center = glm::clamp(WorldToGrid(worldPoint), -2 * kLongestSide, 2 * kLongestSide);
    if (CheckPoint(center, test)) return center;
    // Rings are square, so a nearer ring wins even where its corner is farther off: a corner of
    // ring 3 is about 4.2 cells away, the side of ring 4 only 4.
    for (int radius = 1; radius < maxRadius; ++radius) {
        const GridPoints candidates = CheckPoints(Ring(center, radius), test);
        if (!candidates.empty()) return GetClosest(candidates, worldPoint);
    }
    return std::nullopt;
}

void Board::Vacate(const CellObject& piece, void (Cell::*vacate)(), const CellObject* swappedWith) {
    for (const Vec2i& point : piece.Configuration().GetGridPositions()) {
        if (const auto cell = TryGetCell(point)) {
            std::invoke(vacate, *cell);
        } else {
            // A point without a cell is reported and skipped, and the rest are still vacated.
            Console::Error(Format(swappedWith ? "Wrong position {0} of {1} or {2}" : "Wrong position {0} of {1}",
                                  V2(point).ToString(), piece.Node().Name(),
                                  swappedWith ? swappedWith->Node().Name() : ""));
        }
    }
}

void Board::Put(CellObject& piece, Vec2i cell, Angle angle) {
    piece.Node().SetPosition(GridToWorld(cell)).SetRotation(AngleExtentions::GetQuaternion(angle));
    // Read after the node has moved, so these are the new cells. They are dereferenced untested,
    // so callers must have checked the fit.
    for (const Vec2i& point : piece.Configuration().GetGridPositions()) TryGetCell(point)->SetContent(piece);
}

} // namespace Emberfold
