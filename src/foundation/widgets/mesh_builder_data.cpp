#include "foundation/widgets/mesh_builder_data.h"

using MeshBuilderExtentions::Corner;

namespace {

Corner Middle(Corner a, Corner b) {
    return {(a.position + b.position) / 2.f, (a.uv + b.uv) / 2.f};
}

void SubdivideOnce(MeshBuilderData& mesh) {
    MeshBuilderData finer{.Colors = mesh.Colors};
    for (size_t first = 0; first < mesh.Vertices.size(); first += 4) {
        const auto corner = [&](size_t offset) {
            return Corner{mesh.Vertices[first + offset], mesh.UV0.at(first + offset)};
        };
        const Corner p0 = corner(0), p1 = corner(1), p2 = corner(2), p3 = corner(3);
        const Corner m01 = Middle(p0, p1), m12 = Middle(p1, p2), m23 = Middle(p2, p3), m03 = Middle(p0, p3);
        const Corner center = Middle(m01, m23);
        AddQuad(finer, p0, m01, center, m03);
        AddQuad(finer, m01, p1, m12, center);
        AddQuad(finer, center, m12, p2, m23);
        AddQuad(finer, m03, center, m23, p3);
    }
    mesh = std::move(finer);
}

} // namespace

void MeshBuilderExtentions::AddQuad(MeshBuilderData& mesh, Corner a, Corner b, Corner c, Corner d) {
    const int first = static_cast<int>(mesh.Vertices.size());
    for (const Corner& corner : {a, b, c, d}) {
        mesh.Vertices.push_back(corner.position);
        mesh.UV0.push_back(corner.uv);
    }
    for (const int offset : {0, 1, 2, 2, 3, 0}) mesh.Triangles.push_back(first + offset);
}

void MeshBuilderExtentions::PadColors(MeshBuilderData& mesh) {
    const engine::Color32 padding = mesh.Colors.empty() ? engine::Color32() : mesh.Colors.front();
    mesh.Colors.resize(mesh.Vertices.size(), padding);
}

void Subdivision::Subdivide(MeshBuilderData& mesh, int times) {
    if (mesh.Vertices.size() % 4 != 0 || mesh.Triangles.size() % 6 != 0) return;
    for (int pass = 0; pass < times; ++pass) SubdivideOnce(mesh);
}
