#pragma once

#include <filesystem>

#include "engine/render/mesh_renderer.h"
#include "foundation/containers/big_matrix.h"
#include "foundation/pools/object_pool.h"

/// One stretch of the fog's rim: a piece on each point, combined into one mesh.
class FogOfWarBorderRenderer : public Component {
public:
    /// The piece for a point where the line bends by this angle: 180 straight on, -90 right, 90 left.
    struct Case {
        std::shared_ptr<const engine::Mesh> _mesh;
        int _angle = 180;

        bool Validate(int angle) const { return angle == _angle; }
    };

    Ref<engine::MeshRenderer> _filter;
    std::vector<Case> _cases;
    float _heightOffset = 0;

    /// `line` is closed.
    void SetPositions(const std::vector<Vec3>& line, size_t startIndex, size_t length);

private:
    void OnCreate() override { _filter->_mesh = _mesh; }
    const Case& Find(Vec3 previous, Vec3 current, Vec3 next) const;

    const std::shared_ptr<engine::Mesh> _mesh = std::make_shared<engine::Mesh>("Combined");
};

/// One closed line of the rim, cut into stretches so that those out of view are not drawn.
class FogOfWarBorderRenderers : public Component {
public:
    ObjectPool<FogOfWarBorderRenderer> _units;
    size_t _dotsPerUnit = 10;

    void SetPositions(const std::vector<Vec3>& line);
};

/// The rim between fog and cleared land.
class FogOfWarBorder {
public:
    ObjectPool<FogOfWarBorderRenderers> _lines;

    explicit FogOfWarBorder(float yOffset) : _yOffset(yOffset) {}

    /// The grid grows in blocks to cover this square of cells. Whatever is cleared beyond gets no rim.
    void Init(int minCells, int maxCells, bool defaultValue, float heightOffset);
    void Clear();
    /// `value` means fogged.
    void ChangeCell(int x, int y, bool value);
    void RecalculateMesh();
    bool Dirty() const { return _dirty; }

    /// Writes the grid as a picture into the folder, for a developer to look at, and gives the file's path.
    std::filesystem::path SaveImage(const std::filesystem::path& folder) const;

private:
    using Grid = AdvMatrix::CompassBigMatrix<bool>;

    Grid _matrix{AdvMatrix::kDefaultClusterSize, true};
    float _yOffset;
    bool _dirty = false;
};
