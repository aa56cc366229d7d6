/*
 * Gives access to a mesh builder's streams by reference, splits its quads into finer ones and
 * evens out the lengths of the streams. Subdivide checks the shape of the mesh and then runs
 * SubdivideOnce for each pass, which collects new quads in Streams and moves them over the old
 * ones. PadToVertices belongs after it, as it fills the streams to the final number of vertices.
 */
#include "foundation/widgets/mesh_builder_data.h"

using engine::Vec3, engine::Vec4;
using engine::ui::MeshBuilder;

namespace {

// What a split carries over for one vertex; normals, tangents and the further uvs are not among
// it.
struct Corner {
    Vec3 position;
    Vec4 uv;
    engine::Color32 color;
};

// The sum of two bytes is computed as int, so it cannot overflow; the half is dropped, so 255 and
// 0 give 127. Of the uv, x, y and z are averaged and w becomes 0.
Corner Middle(const Corner& a, const Corner& b) {
    const auto mean = [](uint8_t x, uint8_t y) { return static_cast<uint8_t>((x + y) / 2); };
    return {(a.position + b.position) / 2.f,
            Vec4((Vec3(a.uv) + Vec3(b.uv)) / 2.f, 0),
            {mean(a.color.r, b.color.r), mean(a.color.g, b.color.g), mean(a.color.b, b.color.b),
             mean(a.color.a, b.color.a)}};
}

// Collects the finer mesh apart from the old one, which is still being read meanwhile.
struct Streams {
    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec4> uvs;
    std::vector<engine::Color32> colors;

    // Expects the corners in order around the quad. They are joined into two triangles along the
    // diagonal from a to c: with four vertices already present, the indices are 4, 5, 6 and 6, 7,
    // 4.
    void AddQuad(const Corner& a, const Corner& b, const Corner& c, const Corner& d) {
        const int first = static_cast<int>(vertices.size());
        for (const Corner* corner : {&a, &b, &c, &d}) {
            vertices.push_back(corner->position);
            uvs.push_back(corner->uv);
            colors.push_back(corner->color);
        }
        for (const int offset : {0, 1, 2, 2, 3, 0}) triangles.push_back(first + offset);
    }
};

// Takes each four consecutive vertices as one quad in order around its edge. The old triangles are
// not read but built anew, so any other order of indices is lost.
void SubdivideOnce(MeshBuilderData& mesh) {
    // The painter gives a panel's lip, shadow and sheen colours of their own, so the colours are split as well
    // when every vertex has one; for an image of one colour that changes nothing.
    const bool coloured = mesh.Colors.size() == mesh.Vertices.size();
    Streams finer;
    for (size_t first = 0; first < mesh.Vertices.size(); first += 4) {
        const auto corner = [&](size_t offset) {
            const size_t index = first + offset;
            // A missing uv counts as zero, so the new stream has one for every vertex even if the
            // old was short.
            return Corner{mesh.Vertices[index], index < mesh.UV0.size() ? mesh.UV0[index] : Vec4(0),
                          coloured ? mesh.Colors[index] : engine::Color32()};
        };
        const Corner p0 = corner(0), p1 = corner(1), p2 = corner(2), p3 = corner(3);
        const Corner m01 = Middle(p0, p1), m12 = Middle(p1, p2), m23 = Middle(p2, p3), m03 = Middle(p0, p3);
        // The middle of two opposite edge middles is the mean of all four corners, apart from the
        // rounding of colours.
        const Corner center = Middle(m01, m23);
        // Each smaller quad starts at the same relative corner as its parent, which keeps the
        // winding and lets the next pass split it the same way.
        finer.AddQuad(p0, m01, center, m03);
        finer.AddQuad(m01, p1, m12, center);
        finer.AddQuad(center, m12, p2, m23);
        finer.AddQuad(m03, center, m23, p3);
    }
    mesh.Vertices = std::move(finer.vertices);
    mesh.Triangles = std::move(finer.triangles);
    mesh.UV0 = std::move(finer.uvs);
    // Otherwise the colours keep their old number, and PadToVertices extends them.
    if (coloured) mesh.Colors = std::move(finer.colors);
}

template <class T>
void Pad(std::vector<T>& stream, size_t count, const T& fallback) {
    // Only lengthens; a stream that is already long enough keeps all its entries.
    if (stream.size() < count) stream.resize(count, stream.empty() ? fallback : stream.front());
}

} // namespace

// Binds references and copies nothing, so the builder must stay in place for as long as this
// object is used.
MeshBuilderData::MeshBuilderData(MeshBuilder& builder)
    : Vertices(MeshBuilderExtentions::GetVertices(builder)),
      Triangles(MeshBuilderExtentions::GetTriangles(builder)),
      Normals(MeshBuilderExtentions::GetNormals(builder)),
      Colors(MeshBuilderExtentions::GetColors(builder)),
      UV0(MeshBuilderExtentions::GetUvs(builder)),
      UV1(MeshBuilderExtentions::GetUvs1(builder)),
      UV2(MeshBuilderExtentions::GetUvs2(builder)),
      UV3(MeshBuilderExtentions::GetUvs3(builder)),
      Tangents(MeshBuilderExtentions::GetTangents(builder)) {}

namespace MeshBuilderExtentions {

std::vector<Vec3>& GetVertices(MeshBuilder& builder) {
    return builder.vertices;
}

std::vector<int>& GetTriangles(MeshBuilder& builder) {
    return builder.triangles;
}

std::vector<Vec3>& GetNormals(MeshBuilder& builder) {
    return builder.normals;
}

std::vector<engine::Color32>& GetColors(MeshBuilder& builder) {
    return builder.colors;
}

std::vector<Vec4>& GetUvs(MeshBuilder& builder) {
    return builder.uvs;
}

std::vector<Vec4>& GetUvs1(MeshBuilder& builder) {
    return builder.uvs1;
}

std::vector<Vec4>& GetUvs2(MeshBuilder& builder) {
    return builder.uvs2;
}

std::vector<Vec4>& GetUvs3(MeshBuilder& builder) {
    return builder.uvs3;
}

std::vector<Vec4>& GetTangents(MeshBuilder& builder) {
    return builder.tangents;
}

void PadToVertices(MeshBuilderData& mesh) {
    const size_t count = mesh.Vertices.size();
    Pad(mesh.Normals, count, Vec3(0, 0, 1));
    Pad(mesh.Colors, count, engine::Color32());
    for (auto* stream : {&mesh.UV0, &mesh.UV1, &mesh.UV2, &mesh.UV3, &mesh.Tangents}) Pad(*stream, count, Vec4(0));
}

} // namespace MeshBuilderExtentions

void Subdivision::Subdivide(MeshBuilderData& mesh, int times) {
    // Checked once, since a pass over whole quads yields whole quads again. Zero or negative times
    // change nothing.
    if (mesh.Vertices.size() % 4 != 0 || mesh.Triangles.size() % 6 != 0) return;
    for (int pass = 0; pass < times; ++pass) SubdivideOnce(mesh);
}
