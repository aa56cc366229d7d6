#pragma once

#include "minigame/model/board/cell.h"
#include "minigame/model/board/content_factory.h"

namespace Emberfold {

/// The grid and what stands on it. It knows no rules; what does not fit is refused without a word.
class Board final : public Singleton<Board> {
public:
    using Cell = GameField::Cell;
    using CellTest = std::function<bool(const Cell&)>;
    using SetUp = std::function<void(CellObject&)>;

    static constexpr float CellSize = GridExtentions::kCellSize;
    static bool IsValidResolution(Vec2i resolution);
    /// The first of the points whose middle is nearest. Throws without any.
    static Vec2i GetClosest(const GridPoints& points, Vec3 worldPoint);

    int _width = 9;
    int _height = 15;

    /// After every placement, move, swap and removal.
    Signal<> Changed;

    void Init() { Init({_width, _height}); }
    void Init(Vec2i resolution);
    void Clear();

    Vec2i Resolution() const { return _resolution; }
    float MinZ() const { return 0; }
    float MaxZ() const { return static_cast<float>(_resolution.y) * CellSize; }

    bool PositionExist(Vec2i point) const;
    /// Empty outside the board.
    Ref<Cell> TryGetCell(Vec2i point) const;
    bool PositionIsFree(Vec2i point) const { return CheckPoint(point, &Cell::Free); }
    bool CheckPoint(Vec2i point, const CellTest& test) const;
    GridPoints CheckPoints(GridPoints points, const CellTest& test) const;

    /// The component of the piece on this cell.
    template <class T>
    Ref<T> GetComponentInPoint(Vec2i point) const {
        const auto cell = TryGetCell(point);
        return cell ? cell->Get<T>() : nullptr;
    }

    bool CanPlace(const GridPoints& points) const { return CanMoveObject(points, {}); }
    bool CanPlace(Vec2i cell, Angle angle, const GridPoints& footprint) const;
    bool CanMoveObject(const GridPoints& points, const std::vector<Ref<CellObject>>& ignored) const;
    bool CanMoveObject(CellObject& piece, Vec2i cell, Angle angle) const;
    bool CanFlipObjects(CellObject& first, CellObject& second) const;

    /// `setUp` runs once the piece stands, before anybody hears of it.
    bool SpawnObject(Vec2i cell, Angle angle, const PieceTemplate& piece, const SetUp& setUp = nullptr);
    /// The same for a kind of piece, set up through one of its components.
    template <class T>
    bool SpawnObject(Vec2i cell, Angle angle, ContentType type, const std::function<void(T&)>& setUp) {
        return SpawnObject(cell, angle, ContentFactory::Instance().Get(type),
                           [&](CellObject& piece) { setUp(*piece.Node().template Get<T>()); });
    }

    void MoveObject(CellObject& piece, Vec2i cell, Angle angle);
    void MoveObject(CellObject& piece, Vec2i cell) { MoveObject(piece, cell, piece.Configuration().Angle()); }
    void FlipObjects(CellObject& first, CellObject& second);
    void DestroyObject(CellObject& piece);
    void DestroyObjectInPoint(Vec2i point);

    /// Searches ring by ring, the last being `maxRadius` - 1; within a ring the nearest cell wins.
    std::optional<Vec2i> GetClosestPoint(Vec3 worldPoint, int maxRadius, const CellTest& test) const;
    std::optional<Vec2i> GetClosestFreePoint(Vec2i origin, int maxRadius) const {
        return GetClosestPoint(GridToWorld(origin), maxRadius, &Cell::Free);
    }

private:
    void Vacate(const CellObject& piece, void (Cell::*vacate)(), const CellObject* swappedWith = nullptr);
    void Put(CellObject& piece, Vec2i cell, Angle angle);

    Vec2i _resolution{0};
    /// Column after column.
    std::vector<Ref<Cell>> _cells;
};

} // namespace Emberfold
