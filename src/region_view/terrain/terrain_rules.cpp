/*
 * Decides what stands on a cell, which way it faces and how high. PlacedMesh::Compute reads the
 * noises at the cell and its neighbours, has TerrainGroup pick a mesh and turn among the units
 * whose conditions hold, and lets TerrainHeight shift the position. The cell's random value
 * settles every choice, so the same noises and rules give the same landscape. PlacedMeshes then
 * holds the results as a square grid.
 */
#include "region_view/terrain/terrain_rules.h"

#include "foundation/utility/math_extentions.h"
#include "region_view/grid.h"

using MathExtentions::Looped;
using TerrainConstants::RotationsCount;

// Any whole number will do: 4 becomes 0 and -1 becomes 3.
Rotation::Rotation(int index) : _index(Looped(index, RotationsCount)) {}

std::shared_ptr<const engine::Mesh> LODMesh::operator[](int lod) const {
    return _meshes.empty() ? nullptr : _meshes[std::clamp(lod, 0, static_cast<int>(_meshes.size()) - 1)];
}

bool TerrainUnit::CheckConditions(const GroupResult& point, const Neighbours& neighbours, Rotation rotation) const {
    const auto accepts = [](const Condition& condition, const GroupResult& cell) {
        if (!condition) Console::Error("A terrain unit lacks a condition");
        return condition && condition->Validate(cell);
    };
    if (!accepts(_base, point)) return false;
    for (int i = 0; _needCheckNeighbours && i < RotationsCount; ++i) {
        // Turns the conditions with the mesh. After one clockwise turn the mesh's up side faces
        // right, so condition 0 is checked against neighbour 1.
        if (!accepts(_neighboursConditions[i], neighbours[(rotation.Index() + i) % RotationsCount])) return false;
    }
    return true;
}

std::vector<TerrainGroup::SelectedMesh> TerrainGroup::SelectPossibleUnits(const GroupResult& point,
                                                                          const Neighbours& neighbours) const {
    std::vector<SelectedMesh> selected;
    for (const TerrainUnit& unit : _units) {
        // A unit that ignores its neighbours fits at all four turns or none, so it enters four
        // times and its direction is left to chance.
        for (int turn = 0; turn < RotationsCount; ++turn) {
            if (unit.CheckConditions(point, neighbours, Rotation(turn)))
                selected.push_back({{unit._mesh, Rotation(turn)}, unit.Chance()});
        }
    }
    return selected;
}

RotatedMesh TerrainGroup::Compute(const GroupResult& point, const Neighbours& neighbours) const {
    const auto selected = SelectPossibleUnits(point, neighbours);
    // The default's own conditions are not checked. A random value of 7 gives it turn 3.
    if (selected.empty()) return {_default._mesh, Rotation(point.Random)};

    int total = 0;
    for (const SelectedMesh& entry : selected) total += entry.Chance;
    // The pick leans towards the first entry. Putting that right would change every player's landscape.
    int left = Looped(point.Random, total);
    // With chances 1 and 2, the remainders 0 and 1 take the first entry and 2 takes the second.
    for (const SelectedMesh& entry : selected) {
        if ((left -= entry.Chance) <= 0) return entry.Mesh;
    }
    return selected.back().Mesh;
}

float TerrainHeight::Compute(const GroupResult& point) const {
    // Centred on zero: with a random height of 3, a value of 1234 gives 12.34, which loops to 0.34
    // and ends as -1.16.
    const float jitter = Looped(static_cast<float>(point.Random) / 100, _randomHeight) - 0.5f * _randomHeight;
    return jitter + (_heightCounter * static_cast<float>(point.Height) + _warmCounter * static_cast<float>(point.Warm));
}

PlacedMesh PlacedMesh::Compute(const TerrainGroup& group, const TerrainHeight& height, const NoiseGroup& noises,
                               Vec2i cell, Vec3 position) {
    const GroupResult point = noises.GetValue(cell);
    Neighbours neighbours;
    noises.FillNeighbours(cell, neighbours);
    const RotatedMesh chosen = group.Compute(point, neighbours);
    // Only reports. The cell is still placed, and MeshAt gives null where the mesh is missing.
    if (!chosen.Mesh || std::ranges::count(chosen.Mesh->_meshes, nullptr) > 0) {
        Console::Error("A terrain mesh is missing at " + RegionGrid::TextOf(cell));
    }
    height.Modify(point, position);
    return {chosen.Mesh, {position, chosen.Rotation.AsQuaternion()}};
}

std::shared_ptr<const engine::Mesh> PlacedMesh::MeshAt(int lod, int layer) const {
    const auto mesh = Mesh ? (*Mesh)[lod] : nullptr;
    // A mesh with one submesh gives null for layer 1, so the cell adds no vertices there.
    return mesh && std::cmp_greater(mesh->SubMeshCount(), layer) ? mesh : nullptr;
}

PlacedMeshes::PlacedMeshes(AdvMatrix::Array2D<PlacedMesh> meshes) : _meshes(std::move(meshes)) {
    // The flat index uses one resolution for both axes, so each column must be as long as the grid
    // is wide. An empty grid would pass this test, hence the separate check.
    const bool square =
        std::ranges::all_of(_meshes, [this](const auto& column) { return column.size() == _meshes.size(); });
    if (_meshes.empty() || !square) throw InvalidOperationError("Cannot create from non square array");
}
