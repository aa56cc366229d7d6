/*
 * Turns the grid of fogged cells into rim meshes. RecalculateMesh traces the borders of the
 * cleared land, gives each closed line to a pooled renderer, and that one splits the line into
 * stretches whose pieces are chosen by the bend at each point. The grid is separate from the
 * clusters' cells, so a change has to be reported to both.
 */
#include "region_view/fog/fog_of_war_border.h"

#include "engine/render/bitmap.h"
#include "foundation/timing/time_utils.h"
#include "region_view/grid.h"
#include "region_view/outline/outline_builder.h"

const FogOfWarBorderRenderer::Case& FogOfWarBorderRenderer::Find(Vec3 previous, Vec3 current, Vec3 next) const {
    const Vec3 back = engine::Normalized(previous - current), ahead = engine::Normalized(next - current);
    // Rounding may push the dot product just past 1, where acos gives no number, so it is clamped.
    // Whole degrees are needed because a case matches only an equal angle.
    const int opening = RoundToInt(glm::degrees(std::acos(std::clamp(glm::dot(back, ahead), -1.f, 1.f))));
    // The sign tells the turns apart: heading along +z and turning to +x gives a cross product
    // with y = -1, so -90, a right turn.
    const int angle = glm::cross(back, ahead).y < 0 ? -opening : opening;

    const auto found = std::ranges::find_if(_cases, [&](const Case& option) { return option.Validate(angle); });
    if (found == _cases.end()) throw NullReferenceError(Format("There is no case for {0} angle", angle));
    return *found;
}

void FogOfWarBorderRenderer::SetPositions(const std::vector<Vec3>& line, size_t startIndex, size_t length) {
    std::vector<engine::Mesh::Placement> pieces;
    for (size_t i = startIndex; i < std::min(startIndex + length, line.size()); ++i) {
        // Neighbours come from the whole closed line, not from the stretch, so pieces fit across
        // the cuts. Adding the size first keeps index 0 from going below zero.
        const Vec3 previous = line[(i + line.size() - 1) % line.size()], current = line[i];
        pieces.push_back(
            {Find(previous, current, line[(i + 1) % line.size()])._mesh, 0,
             engine::Compose(current + Vec3(0, _heightOffset, 0), engine::LookRotation(current - previous))});
    }
    _mesh->Combine(pieces);
}

void FogOfWarBorderRenderers::SetPositions(const std::vector<Vec3>& line) {
    // Rounds up: 23 points at 10 per unit make three stretches, the last with 3 points. The unit
    // size must not be zero.
    const size_t stretches = (line.size() + _dotsPerUnit - 1) / _dotsPerUnit;
    _units.SetLength(stretches);
    for (size_t i = 0; i < stretches; ++i) _units[i]->SetPositions(line, i * _dotsPerUnit, _dotsPerUnit);
}

void FogOfWarBorder::Init(int minCells, int maxCells, bool defaultValue, float heightOffset) {
    Clear();
    for (int x = minCells; x <= maxCells; ++x) {
        for (int y = minCells; y <= maxCells; ++y) _matrix.Set(defaultValue, x, y);
    }
    _yOffset = heightOffset;
    _dirty = true;
}

void FogOfWarBorder::Clear() {
    _matrix = Grid(AdvMatrix::kDefaultClusterSize, true);
    _lines.SetLength(0);
}

void FogOfWarBorder::ChangeCell(int x, int y, bool value) {
    // A cell outside the grid counts as unchanged, so clearing far away neither grows the grid nor
    // marks it dirty.
    if (_matrix.TryGet(x, y).value_or(value) == value) return;
    _matrix.Set(value, x, y);
    _dirty = true;
}

void FogOfWarBorder::RecalculateMesh() {
    const auto borders = OutlineBuilder::BorderSearch::GetBorders(_matrix, [](bool fogged) { return !fogged; });
    _lines.SetLength(borders.size());
    for (size_t i = 0; i < borders.size(); ++i)
        _lines[i]->SetPositions(borders[i].AsLine(RegionGrid::kCellSize, _yOffset));
    _dirty = false;
}

std::filesystem::path FogOfWarBorder::SaveImage(const std::filesystem::path& folder) const {
    constexpr engine::Color32 kFogged{255, 0, 0}, kCleared{128, 128, 128};
    engine::Bitmap picture({_matrix.XLength(), _matrix.YLength()});
    for (int x = 0; x < _matrix.XLength(); ++x) {
        for (int y = 0; y < _matrix.YLength(); ++y) {
            // The grid may start at negative cells while the picture starts at 0, so the minimum
            // is added.
            picture.At(x, y) = _matrix.Get(_matrix.XMin() + x, _matrix.YMin() + y) ? kFogged : kCleared;
        }
    }
    picture.FlipVertically();
    const auto path = folder / Format("map_{0}_{1}.png", TimeUtils::UnixNow(), engine::WallClock::UnixMs() % 10000);
    picture.SavePng(path);
    Console::Info(path.string());
    return path;
}
