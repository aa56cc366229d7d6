#pragma once

#include "minigame/model/board/angle.h"
#include "minigame/model/board/content_type.h"

namespace Emberfold {

BOOST_DEFINE_ENUM_CLASS(BiomeType, Emerald, Amethyst)

/// A cell as it is saved.
struct V2 {
    int x = 0;
    int y = 0;
    JSON_FIELDS(V2, x, y)

    V2() = default;
    V2(int column, int row) : x(column), y(row) {}
    V2(Vec2i point) : x(point.x), y(point.y) {}
    operator Vec2i() const { return {x, y}; }

    std::string ToString() const { return Format("x:{0} y:{1}", x, y); }
};

/// The records of a piece's saved components, by class name.
using SubData = OrderedMap<std::string, Json>;

struct CellData {
    Emberfold::ContentType ContentType{};
    V2 BoardOrigin;
    Emberfold::Angle Angle{};
    SubData Sub;
    JSON_FIELDS(CellData, ContentType, BoardOrigin, Angle, Sub)
};

/// A piece that the player has won and that waits for a free cell by the nest.
struct WaitingPiece {
    Emberfold::ContentType ContentType{};
    int Level = 1;
    JSON_FIELDS(WaitingPiece, ContentType, Level)
    bool operator==(const WaitingPiece&) const = default;
};

struct LevelData {
    std::string Name;
    V2 BoardResolution;
    std::vector<CellData> Cells;
    Emberfold::BiomeType BiomeType{};
    /// In the order won. They are the player's, so they go on to the next level with them.
    std::vector<WaitingPiece> Waiting;
    JSON_FIELDS(LevelData, Name, BoardResolution, Cells, BiomeType, Waiting)
};

} // namespace Emberfold
