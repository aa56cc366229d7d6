#pragma once

#include "engine/render/mesh.h"
#include "foundation/objects/transform_location.h"
#include "region_view/terrain/noise.h"

/// Quarter turns about the vertical, clockwise seen from above.
class Rotation {
public:
    explicit Rotation(int index = 0);

    int Index() const { return _index; }
    Quat AsQuaternion() const { return Euler(0, 90.f * static_cast<float>(_index), 0); }
    Rotation RotateClockwise() const { return Rotation(_index + 1); }
    Rotation RotateCounterClockwise() const { return Rotation(_index - 1); }

private:
    int _index;
};

/// One mesh for each level of detail.
struct LODMesh {
    std::vector<std::shared_ptr<const engine::Mesh>> _meshes;

    /// The level is clamped. Null for an empty slot.
    std::shared_ptr<const engine::Mesh> operator[](int lod) const;
};

struct RotatedMesh {
    std::shared_ptr<const LODMesh> Mesh;
    ::Rotation Rotation;
};

class AbstractTerrainCondition {
public:
    virtual ~AbstractTerrainCondition() = default;
    virtual bool Validate(const GroupResult& point) const = 0;
};

class TerrainCondition : public AbstractTerrainCondition {
public:
    /// A range with both ends.
    struct Unit {
        int _min = 0;
        int _max = 0;
        bool _inverse = false;
        bool _skip = false;

        bool Accepts(int value) const { return _skip || (_min <= value && value <= _max) != _inverse; }
    };

    TerrainCondition(Unit height, Unit warm) : _height(height), _warm(warm) {}

    bool _skip = false;
    Unit _height;
    Unit _warm;

    bool Validate(const GroupResult& point) const override {
        return _skip || (_height.Accepts(point.Height) && _warm.Accepts(point.Warm));
    }
};

/// A mesh and where it may stand.
struct TerrainUnit {
    using Condition = std::shared_ptr<const AbstractTerrainCondition>;

    std::shared_ptr<const LODMesh> _mesh;
    Condition _base;
    int _chance = 1;
    bool _needCheckNeighbours = false;
    /// Up, right, down and left of the unturned mesh.
    std::array<Condition, TerrainConstants::RotationsCount> _neighboursConditions;

    int Chance() const { return std::max(_chance, 1); }
    /// A missing condition is reported, and rules the unit out.
    bool CheckConditions(const GroupResult& point, const Neighbours& neighbours, Rotation rotation) const;
};

struct TerrainGroup {
    std::vector<TerrainUnit> _units;
    TerrainUnit _default;

    /// Picks among the units and turns that fit, by their chances and the cell's random value.
    RotatedMesh Compute(const GroupResult& point, const Neighbours& neighbours) const;

private:
    struct SelectedMesh {
        RotatedMesh Mesh;
        int Chance;
    };

    std::vector<SelectedMesh> SelectPossibleUnits(const GroupResult& point, const Neighbours& neighbours) const;
};

struct TerrainHeight {
    float _heightCounter = 3;
    float _warmCounter = 1.3f;
    float _randomHeight = 3;

    float Compute(const GroupResult& point) const;
    void Modify(const GroupResult& point, Vec3& position) const { position.y += Compute(point); }
};

/// What stands on one cell.
struct PlacedMesh {
    std::shared_ptr<const LODMesh> Mesh;
    TransformLocation RelativeLocation;

    /// Applies the rules to an absolute cell, and puts the result at `position`.
    static PlacedMesh Compute(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises,
                              Vec2i cell, Vec3 position);
    /// Null unless the cell has a mesh with this layer at this level.
    std::shared_ptr<const engine::Mesh> MeshAt(int lod, int layer) const;
};

/// The cells of one chunk. The flat order runs through y fastest.
class PlacedMeshes {
public:
    /// Throws unless the grid is a square.
    explicit PlacedMeshes(AdvMatrix::Array2D<PlacedMesh> meshes);

    int Resolution() const { return static_cast<int>(_meshes.size()); }
    int FlattenLength() const { return Resolution() * Resolution(); }
    Vec2i FlattenToPosition(int index) const { return {index / Resolution(), index % Resolution()}; }
    const PlacedMesh& operator[](Vec2i cell) const { return _meshes.at(cell.x).at(cell.y); }
    const PlacedMesh& operator[](int index) const { return (*this)[FlattenToPosition(index)]; }

private:
    AdvMatrix::Array2D<PlacedMesh> _meshes;
};
