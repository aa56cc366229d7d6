/*
 * Keeps one square of fog as a fixed grid of vertices and a changing list of triangles. Init lays
 * the vertices and fills the cells, ChangeCell flips a cell and marks the cluster dirty, and
 * RecalculateMesh turns the fogged cells into triangles and clears the mark. The test component
 * builds a small field of such clusters and recalculates by hand.
 */
#include "region_view/fog/fog_cluster.h"

#include "foundation/utility/math_extentions.h"

using MathExtentions::Looped, MathExtentions::LoopedStep;

Vec2i FogCluster::Of(Vec2i cell, int resolution) {
    return {LoopedStep(cell.x, resolution), LoopedStep(cell.y, resolution)};
}

void FogCluster::Init(Vec2i clusterPosition, int clusterResolution, float cellSize, bool defaultValue, float height) {
    _resolution = clusterResolution;
    // The node must stand at its corner before InitMesh runs, which reads the position back for
    // shading. Cluster (1, -1) with 3 cells of 30 starts at x = 90, z = -90.
    const Vec2 corner = Vec2(clusterPosition * _resolution) * cellSize;
    Node()
        .SetPosition({corner.x, height, corner.y})
        .SetName(Format("Fog Cluster {0}:{1}", clusterPosition.x, clusterPosition.y));
    InitMesh(cellSize);
    _points.assign(static_cast<size_t>(_resolution * _resolution), defaultValue);
    _dirty = true;
}

void FogCluster::InitMesh(float cellSize) {
    const Vec3 corner = Node().Position();
    std::vector<engine::Vertex> vertices;
    for (int y = 0; y <= _resolution; ++y) {
        for (int x = 0; x <= _resolution; ++x) {
            const Vec3 position = Vec3(x, 0, y) * cellSize;
            // Vertices are local to the node, but the shade is asked about the world point, so
            // clusters that share an edge colour it alike.
            vertices.push_back({position, engine::kUp, (_shade ? _shade(corner + position) : engine::kWhite).Bytes()});
        }
    }
    const float side = cellSize * static_cast<float>(_resolution);
    _filter->_mesh = _mesh = std::make_shared<engine::Mesh>();
    _mesh->SetVertices(std::move(vertices));
    _mesh->SetBounds(engine::Bounds::Around({side / 2, 0, side / 2}, {side, side * 0.1f, side}));
}

void FogCluster::ChangeCell(bool enable, Vec2i globalPosition) {
    // Folds a cell of the whole map into this cluster without checking that it belongs here, so
    // callers pick the cluster with Of first.
    const int index = Looped(globalPosition.y, _resolution) * _resolution + Looped(globalPosition.x, _resolution);
    if (_points[index] == enable) return;
    _points[index] = enable;
    _dirty = true;
}

void FogCluster::RecalculateMesh() {
    const auto side = static_cast<uint32_t>(_resolution);
    engine::Mesh::Indices triangles;
    for (uint32_t cell = 0; cell < _points.size(); ++cell) {
        // A row has one vertex more than it has cells, hence the added row number. With side 3,
        // cell 4 gets near = 5 and far = 9.
        const uint32_t near = cell + cell / side, far = near + side + 1;
        if (_points[cell]) triangles.insert(triangles.end(), {near, far, near + 1, near + 1, far, far + 1});
    }
    _mesh->SetTriangles(std::move(triangles));
    _dirty = false;
}

void FogClusterTest::OnStart() {
    for (int x = -_fogs; x < _fogs; ++x) {
        for (int y = -_fogs; y < _fogs; ++y) {
            const auto cluster = _fog.Instantiate(Node());
            cluster->Init({x, y}, _resolution, _cellSize, true, 0);
            cluster->RecalculateMesh();
            _spawned.Set(cluster, x, y);
        }
    }
}

void FogClusterTest::ChangeValue() {
    const Vec2i position = FogCluster::Of(_pos, _resolution);
    // The cell must lie within the spawned field: by default clusters -1 and 0 on each axis, which
    // is cells -3 to 2.
    const auto cluster = _spawned.Get(position.x, position.y);
    cluster->ChangeCell(_value, _pos);
    cluster->RecalculateMesh();
}
