#pragma once

#include "engine/render/mesh_renderer.h"
#include "foundation/containers/big_matrix.h"
#include "foundation/prelude.h"

/// A square of fog cells drawn as one mesh.
class FogCluster : public Component {
public:
    Ref<engine::MeshRenderer> _filter;
    /// Mottles the fog: the colour at a world position. Without it, white.
    std::function<Color(Vec3)> _shade;

    /// The cluster that holds a cell.
    static Vec2i Of(Vec2i cell, int resolution);

    /// The mesh has no triangles until it is first recalculated.
    void Init(Vec2i clusterPosition, int clusterResolution, float cellSize, bool defaultValue, float height);
    /// `enable` means fogged.
    void ChangeCell(bool enable, Vec2i globalPosition);
    void RecalculateMesh();
    bool Dirty() const { return _dirty; }

private:
    void InitMesh(float cellSize);

    std::shared_ptr<engine::Mesh> _mesh;
    /// Row by row.
    std::vector<bool> _points;
    int _resolution = 0;
    bool _dirty = false;
};

/// Lays out a field of clusters and lets a developer switch single cells.
class FogClusterTest : public Component {
public:
    Template<FogCluster> _fog;
    int _fogs = 1;
    int _resolution = 3;
    float _cellSize = 30;
    Vec2i _pos;
    bool _value = false;

    void ChangeValue();

private:
    void OnStart() override;

    AdvMatrix::CompassBigMatrix<Ref<FogCluster>> _spawned;
};
