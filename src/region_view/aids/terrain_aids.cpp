/*
 * Gives the terrain several debug views and a small painter. NoiseTest turns its noises into
 * single cells, whole chunks, columns or PNG files, and walks the same list of cells for all but
 * the chunks. TerrainPainter samples coarse drawn grids on every update, smooths the heights over
 * some passes and builds a fresh mesh from them. BatchList groups matrices until they are drawn.
 */
#include "region_view/aids/terrain_aids.h"

#include "engine/render/bitmap.h"
#include "kit/shapes/shape_builder.h"
#include "kit/shapes/world_colors.h"
#include "region_view/grid.h"

namespace {

/// The same drawn cells in every chunk.
class DrawnMask final : public IReadOnlyMask {
public:
    DrawnMask(const AdvMatrix::InspectorMatrix<int>& cells, int resolution)
        : _chunk(std::make_shared<MaskChunk>(resolution, 0, 0)) {
        // XMax and YMax are the last valid indices, hence the inclusive bounds.
        for (int x = 0; x <= cells.XMax(); ++x) {
            for (int y = 0; y <= cells.YMax(); ++y) _chunk->Change({x, y}, cells(x, y));
        }
    }

    MaskChunkPtr Get(Vec2i) const override { return _chunk; }

private:
    std::shared_ptr<MaskChunk> _chunk;
};

int CountObjects(const SceneObject& object) {
    // Starts at 1 for the object itself: one with two childless children gives 3.
    int count = 1;
    for (const auto& child : object.Children()) count += CountObjects(*child);
    return count;
}

/// The cell of a drawn grid that lies under a point of a finer one.
template <class T>
T Sample(const AdvMatrix::InspectorMatrix<T>& drawn, Vec2i point, int resolution, T fallback) {
    // Multiplying before the integer division keeps the precision: with 10 drawn cells for 100
    // points, point 57 falls in cell 570 / 100 = 5, while 10 / 100 first would give 0.
    const Vec2i cell = point * drawn.Resolution() / resolution;
    return drawn.TryGet(cell.x, cell.y).value_or(fallback);
}

} // namespace

void TerrainCell::Init(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises, Vec2i cell) {
    const PlacedMesh placed = PlacedMesh::Compute(group, height, noises, cell, RegionGrid::CornerOf(cell));
    Node().SetLocalPosition(placed.RelativeLocation.Position).SetLocalRotation(placed.RelativeLocation.Rotation);
    for (int lod = 0; const auto& filter : _filters) filter->_mesh = placed.MeshAt(lod++, 0);
}

std::vector<Vec2i> NoiseTest::Cells() const {
    std::vector<Vec2i> cells;
    // x is the slow index: at a resolution of 11, index 25 is the cell (2, 3).
    for (int index = 0; index < _resolution * _resolution; ++index)
        cells.emplace_back(index / _resolution, index % _resolution);
    return cells;
}

void NoiseTest::SpawnCells() {
    for (const Vec2i& cell : Cells()) _cell.Instantiate(Node())->Init(_group, _height, Noises(), cell);
}

void NoiseTest::SpawnChunks(int side) {
    const auto mask = std::make_shared<DrawnMask>(_mask, _resolution);
    for (int index = 0; index < side * side; ++index) {
        const Vec2i chunk(index / side, index % side);
        _chunk.Instantiate(Node())->Init(_group, _height, Noises(), mask, chunk, chunk, _resolution);
    }
}

void NoiseTest::DrawColumns(const INoise& noise) {
    kit::ShapeBuilder columns;
    for (const Vec2i& cell : Cells())
        columns.Box(RegionGrid::CornerOf(cell), {4, noise.GetValue(cell), 4}, kit::world::kRed);
    kit::AddModel(Node(), columns.Build());
}

void NoiseTest::SaveImages(const std::filesystem::path& folder) const {
    const auto cells = Cells();
    for (int index = 0; const NoisePtr& noise : _noises) {
        std::vector<float> values;
        for (const Vec2i& cell : cells) values.push_back(static_cast<float>(noise->GetValue(cell)));
        // minmax needs at least one value. Every noise is sampled on the same cells, so there is
        // nothing to save for the others either.
        if (values.empty()) return;
        const auto [least, greatest] = std::ranges::minmax(values);

        engine::Bitmap picture{Vec2i(_resolution)};
        for (size_t i = 0; i < cells.size(); ++i) {
            picture.At(cells[i].x, cells[i].y) =
                engine::kBlack.Lighter(engine::InverseLerp(least, greatest, values[i])).Bytes();
        }
        picture.FlipVertically();
        picture.SavePng(folder / (Format("noise_{0}", index++) + ".png"));
    }
}

void NoiseTest::LogCounts() const {
    Console::Info(Format("renderers: {0}, objects: {1}, components: {2}",
                         Node().GetAllInChildren<engine::Renderer>().size(), CountObjects(Node()),
                         Node().GetAllInChildren<Component>().size()));
}

namespace Core::TerrainGeneration {

TerrainPainter::Grid TerrainPainter::Smoothed(const Grid& heights) const {
    const auto around = RegionGrid::Square(std::max(_smoothRadius, 0));
    const auto grid = AdvMatrix::ArrayDecorator(heights);
    // Results go into a copy, so each point is averaged from the heights of the previous pass and
    // not from neighbours already smoothed.
    Grid smoothed = heights;
    for (int x = 0; x < _resolution; ++x) {
        for (int y = 0; y < _resolution; ++y) {
            float sum = 0, count = 0;
            for (const Vec2i& step : around) {
                const auto height = grid.TryGet(x + step.x, y + step.y);
                // A neighbour off the grid adds to neither sum nor count, so the borders do not
                // sink: 2, 4 and one missing height average 6 / 2 = 3.
                sum += height.value_or(0);
                count += height.has_value();
            }
            smoothed[x][y] = Lerp(heights[x][y], sum / count, _smoothFactor);
        }
    }
    return smoothed;
}

Color TerrainPainter::LayerColor(int index) const {
    if (index >= 0 && index < std::ssize(_layers)) return _layers[index];
    Color mix = engine::kClear;
    // With no layers the loop never runs, so nothing is divided by zero and the colour stays
    // clear.
    for (const Color& layer : _layers) mix = mix + layer * (1.f / static_cast<float>(_layers.size()));
    return mix;
}

void TerrainPainter::OnUpdate() {
    // A face needs two points along each side, and with a single point the span below would be 0
    // and divide by zero.
    if (_resolution < 2) return;
    Grid heights(_resolution);
    for (int x = 0; x < _resolution; ++x) {
        for (int y = 0; y < _resolution; ++y) heights[x].push_back(Sample(_heights, {x, y}, _resolution, 0.f));
    }
    for (int pass = 0; pass < _iterations; ++pass) heights = Smoothed(heights);

    const auto span = static_cast<float>(_resolution - 1);
    const auto point = [&](int x, int y) {
        return Vec3(static_cast<float>(x) / span, heights[x][y], static_cast<float>(y) / span) * _scale;
    };
    kit::ShapeBuilder land;
    for (int x = 0; x + 1 < _resolution; ++x) {
        for (int y = 0; y + 1 < _resolution; ++y) {
            // Corners go round the square in order; the one with the lowest x and y picks the
            // layer for the whole face.
            land.Face({point(x, y), point(x, y + 1), point(x + 1, y + 1), point(x + 1, y)},
                      LayerColor(Sample(_layerIndices, {x, y}, _resolution, -1)));
        }
    }
    _terrain->_mesh = land.Build();
}

} // namespace Core::TerrainGeneration

void BatchList::Add(const Mat4& matrix) {
    // A full batch opens a new one: 7 matrices at a size of 3 make batches of 3, 3 and 1.
    if (_batches.empty() || _batches.back().size() >= _batchSize) _batches.emplace_back();
    _batches.back().push_back(matrix);
}

void BatchList::Draw(engine::DrawList& list, const std::shared_ptr<const engine::Mesh>& mesh,
                     const engine::Material& material) const {
    for (const auto& batch : _batches) {
        for (const Mat4& matrix : batch) list.Add(mesh, 0, material, matrix);
    }
}
