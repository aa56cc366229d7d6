#pragma once

#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/ui/painter.h"

/// The streams of the mesh that a widget is building. It refers to them: what is changed here is what is drawn.
struct MeshBuilderData {
    explicit MeshBuilderData(engine::ui::MeshBuilder& builder);

    std::vector<engine::Vec3>& Vertices;
    std::vector<int>& Triangles;
    std::vector<engine::Vec3>& Normals;
    std::vector<engine::Color32>& Colors;
    std::vector<engine::Vec4>& UV0;
    std::vector<engine::Vec4>& UV1;
    std::vector<engine::Vec4>& UV2;
    std::vector<engine::Vec4>& UV3;
    std::vector<engine::Vec4>& Tangents;
};

namespace MeshBuilderExtentions {

std::vector<engine::Vec3>& GetVertices(engine::ui::MeshBuilder& builder);
std::vector<int>& GetTriangles(engine::ui::MeshBuilder& builder);
std::vector<engine::Vec3>& GetNormals(engine::ui::MeshBuilder& builder);
std::vector<engine::Color32>& GetColors(engine::ui::MeshBuilder& builder);
std::vector<engine::Vec4>& GetUvs(engine::ui::MeshBuilder& builder);
std::vector<engine::Vec4>& GetUvs1(engine::ui::MeshBuilder& builder);
std::vector<engine::Vec4>& GetUvs2(engine::ui::MeshBuilder& builder);
std::vector<engine::Vec4>& GetUvs3(engine::ui::MeshBuilder& builder);
std::vector<engine::Vec4>& GetTangents(engine::ui::MeshBuilder& builder);

/// Brings every stream to the number of vertices: a short one repeats its first entry, an empty one takes a
/// neutral value (a normal facing the viewer, opaque white, zero).
void PadToVertices(MeshBuilderData& mesh);

} // namespace MeshBuilderExtentions

namespace Subdivision {

/// Splits every quad into four, this many times, in place: quad q becomes quads 4q to 4q + 3. The positions,
/// triangles, first uvs and, when every vertex has one, the colours are split; the other streams are left to
/// PadToVertices. A mesh that is not made of whole quads is left alone.
void Subdivide(MeshBuilderData& mesh, int times);

} // namespace Subdivision
