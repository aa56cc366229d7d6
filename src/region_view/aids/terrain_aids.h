#pragma once

#include <filesystem>

#include "engine/render/draw_list.h"
#include "region_view/terrain/terrain_chunk.h"

// Tools for tuning the terrain. The game uses none of them.

/// Shows what a terrain chunk would put on one cell.
class TerrainCell : public Component {
public:
    /// One for each level of detail.
    std::vector<Ref<engine::MeshRenderer>> _filters;

    void Init(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises, Vec2i cell);
};

/// Shows a set of noises as single cells, as whole chunks, as columns and as pictures.
class NoiseTest : public Component {
public:
    /// Height, warmth and the random value come first.
    std::vector<NoisePtr> _noises;
    TerrainGroup _group;
    TerrainHeight _height;
    /// The side of a chunk, and of each of the other views, in cells.
    int _resolution = 11;
    Template<TerrainCell> _cell;
    Template<TerrainChunk> _chunk;
    /// The cells that every chunk shows.
    AdvMatrix::InspectorMatrix<int> _mask;

    void SpawnCells();
    void SpawnChunks(int side);
    /// One column a cell, as high as the noise's value there.
    void DrawColumns(const INoise& noise);
    /// One grey picture for each noise, from its least value to its greatest.
    void SaveImages(const std::filesystem::path& folder) const;
    void LogCounts() const;

private:
    NoiseGroup Noises() const { return {_noises.at(0), _noises.at(1), _noises.at(2)}; }
    std::vector<Vec2i> Cells() const;
};

namespace Core::TerrainGeneration {

/// Turns hand-drawn grids of heights and layers into a smooth piece of land, anew every frame.
class TerrainPainter : public Component {
public:
    /// Indexed [x][y].
    using Grid = AdvMatrix::Array2D<float>;

    Ref<engine::MeshRenderer> _terrain;
    /// Points along each side.
    int _resolution = 100;
    Vec3 _scale{1};
    AdvMatrix::InspectorMatrix<float> _heights;
    /// Indices into the layers; a cell that names none is an even mix of all.
    AdvMatrix::InspectorMatrix<int> _layerIndices;
    std::vector<Color> _layers;
    int _iterations = 1;
    int _smoothRadius = 1;
    float _smoothFactor = 1;

private:
    void OnUpdate() override;
    Grid Smoothed(const Grid& heights) const;
    Color LayerColor(int index) const;
};

} // namespace Core::TerrainGeneration

/// Many placements of one mesh, in batches of a fixed size.
class BatchList {
public:
    explicit BatchList(size_t batchSize) : _batchSize(batchSize) {}

    size_t BatchCount() const { return _batches.size(); }
    void Add(const Mat4& matrix);
    void Draw(engine::DrawList& list, const std::shared_ptr<const engine::Mesh>& mesh,
              const engine::Material& material) const;
    void Clear() { _batches.clear(); }

private:
    size_t _batchSize;
    std::vector<std::vector<Mat4>> _batches;
};
