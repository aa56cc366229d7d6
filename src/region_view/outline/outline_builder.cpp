/*
 * Turns a grid of cell values into closed outlines for line objects. `OnUpdate` takes borders from
 * `BorderSearch`, converts them to points with `AsLine` and pushes those sideways with
 * `BorderOffset`. Tracing starts at an edge between an unmarked and a marked cell and follows it,
 * marked cells on the right, back to the start. The corner points and the offset both rely on that
 * side.
 */
#include "region_view/outline/outline_builder.h"

#include <unordered_set>

#include "region_view/grid.h"

namespace Core::Graphics::Outline {
namespace {

using BorderSearch = OutlineBuilder::BorderSearch;
using RegionGrid::kDirections, RegionGrid::TextOf;

Vec2i RightOf(Vec2i direction) {
    return {direction.y, -direction.x};
}

bool IsStep(Vec2i offset) {
    return std::ranges::find(kDirections, offset) != kDirections.end();
}

} // namespace

std::string BorderSearch::BorderUnit::ToString() const {
    return Format("{0} {1} {2}", TextOf(From), TextOf(To), TextOf(Direction));
}

// Gives the corner where a unit's edge starts; the next unit supplies its end. From (0, 0) heading
// (0, 1), the right is (1, 0), so the sum is (2, 0) and its half puts the corner at (1, 0).
std::vector<Vec3> BorderSearch::Border::AsLine(float cellSize, float y) const {
    std::vector<Vec3> points;
    for (const BorderUnit& unit : *this) {
        // In whole numbers, so that the angles between neighbouring points come out exact.
        const Vec2 corner = Vec2(unit.From + (RightOf(unit.Direction) - unit.Direction + 1) / 2) * cellSize;
        points.emplace_back(corner.x, y, corner.y);
    }
    return points;
}

Vec2i BorderSearch::GetBorderDirection(Vec2i from, Vec2i to) {
    if (!IsStep(to - from)) throw InvalidOperationError(Format("Wrong neighbours: {0} {1}", TextOf(from), TextOf(to)));
    return -RightOf(to - from);
}

// Tried in this order: round the marked cell to the right, straight on, then left. One of them
// fits, as the current edge has a marked cell on its right and an unmarked one on its left. Right
// comes first, so marked cells that meet only at a corner are not joined there.
std::array<BorderSearch::ScanPattern, 3> BorderSearch::GetPatterns(Vec2i direction) {
    if (!IsStep(direction)) throw InvalidOperationError(Format("Wrong direction: {0}", TextOf(direction)));
    const Vec2i right = RightOf(direction);
    return {{{direction + right, right}, {direction, direction + right}, {{}, direction}}};
}

std::optional<BorderSearch::BorderUnit> BorderSearch::ScanBorder(Vec2i origin, ScanPattern pattern,
                                                                 const IsMarked& marked) {
    const Vec2i from = origin + pattern.FromOffset, to = origin + pattern.ToOffset;
    if (!marked(to) || marked(from)) return std::nullopt;
    return BorderUnit{from, to, GetBorderDirection(from, to)};
}

void BorderSearch::FillBorder(Border& border, const IsMarked& marked) {
    while (true) {
        std::optional<BorderUnit> next;
        for (const ScanPattern& pattern : GetPatterns(border.back().Direction)) {
            if ((next = ScanBorder(border.back().From, pattern, marked))) break;
        }
        if (!next || next == border.front()) return;
        border.push_back(*next);
    }
}

std::vector<BorderSearch::Border> BorderSearch::Trace(Vec2i min, Vec2i max, const IsMarked& markedWithin) {
    const IsMarked marked = [&](Vec2i cell) {
        return cell.x >= min.x && cell.y >= min.y && cell.x <= max.x && cell.y <= max.y && markedWithin(cell);
    };
    const Vec2i up = kDirections.front();
    std::vector<Border> borders;
    // Only upward edges start a border, so only those need remembering.
    std::unordered_set<Vec2i> traced;
    // Starts one column early, since the unmarked cell of a left edge may lie outside the area.
    // Cells out there count as unmarked, which closes borders at the rim.
    for (int x = min.x - 1; x <= max.x; ++x) {
        for (int y = min.y; y <= max.y; ++y) {
            const auto first = ScanBorder({x, y}, {{}, RightOf(up)}, marked);
            if (!first || traced.contains(first->From)) continue;
            Border& border = borders.emplace_back();
            border.push_back(*first);
            FillBorder(border, marked);
            for (const BorderUnit& unit : border) {
                if (unit.Direction == up) traced.insert(unit.From);
            }
        }
    }
    return borders;
}

// Equal spacing makes the chord's square 4 times the leg's on a straight line and 2 times at a
// right angle. Cornerness is then 0 or 1, and the factor 1 or about 1.41, so both sides of a
// corner move by the full offset. A positive offset points to the right, towards the marked cells.
Vec3 OutlineBuilder::BorderOffset::Offset(size_t index, float offset, const std::vector<Vec3>& list) {
    constexpr float kMitreGain = std::numbers::sqrt2_v<float> - 1;
    const Vec3 point = list.at(index), before = list[(index + list.size() - 1) % list.size()];
    const Vec3 chord = list[(index + 1) % list.size()] - before, leg = point - before;
    const float cornerness = Clamp01((4 - glm::dot(chord, chord) / glm::dot(leg, leg)) / 2);
    return point + engine::Normalized(Vec3(chord.z, 0, -chord.x)) * offset * (1 + kMitreGain * cornerness);
}

std::vector<Vec3> OutlineBuilder::BorderOffset::Offset(float offset, const std::vector<Vec3>& list) {
    std::vector<Vec3> moved;
    for (size_t i = 0; i < list.size(); ++i) moved.push_back(Offset(i, offset, list));
    return moved;
}

// A group's place in `_lines` is the cell value it outlines, counted from 0. Lines without a
// border are switched off, and borders beyond the last line are not drawn.
void OutlineBuilder::OnUpdate() {
    if (!_do || _matrix.Resolution() == Vec2i()) return;
    for (int value = 0; const LinesArray& group : _lines) {
        const auto borders = BorderSearch::GetBorders(_matrix, [&](int cell) { return cell == value; });
        for (size_t i = 0; i < group.Lines.size(); ++i) {
            group.Lines[i]->SetEnabled(i < borders.size());
            if (i < borders.size())
                group.Lines[i]->_points = BorderOffset::Offset(_offset, borders[i].AsLine(_cellSize, _y));
        }
        ++value;
    }
}

} // namespace Core::Graphics::Outline
