#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace engine {

struct Vertex {
    Vec3 position;
    Vec3 normal = kUp;
    Color32 color;
};

/// Coloured triangles, clockwise seen from their front. Each sub-mesh is a list of indices into the shared vertices
/// and is drawn with a material of its own. The GPU gets its copy when the mesh is first drawn.
class Mesh {
public:
    using Indices = std::vector<uint32_t>;

    /// One sub-mesh of a mesh, and where it goes. Without a mesh it adds nothing.
    struct Placement {
        std::shared_ptr<const Mesh> mesh;
        size_t subMesh = 0;
        Mat4 transform{1};
    };

    explicit Mesh(std::string name = {}) : _name(std::move(name)) { Changed(); }
    Mesh(std::vector<Vertex> vertices, std::vector<Indices> subMeshes);
    Mesh(const Mesh&) = delete;
    ~Mesh();

    const std::string& Name() const { return _name; }
    const std::vector<Vertex>& Vertices() const { return _vertices; }
    /// Drops the triangles, which referred to the old vertices, and measures the bounds anew.
    void SetVertices(std::vector<Vertex> vertices);

    size_t SubMeshCount() const { return _subMeshes.size(); }
    /// Empty for a sub-mesh that does not exist.
    std::span<const uint32_t> Triangles(size_t subMesh = 0) const;
    /// Throws for an index without a vertex.
    void SetTriangles(Indices indices, size_t subMesh = 0);

    /// Differs from every earlier version of every mesh, so that it names the contents as they are now.
    uint64_t Version() const { return _version; }

    const Bounds& LocalBounds() const { return _bounds; }
    void SetBounds(const Bounds& bounds) { _bounds = bounds; }

    /// Replaces the contents with all the parts, merged into one sub-mesh.
    void Combine(std::span<const Placement> parts);

    /// Needs a context and a shader in use.
    void Draw(size_t subMesh) const;

    /// Texture coordinates, for meshes shown in the UI. The world is not textured.
    std::vector<Vec2> uv;

private:
    friend struct MeshMerger;

    void Upload() const;
    void Changed();

    std::string _name;
    std::vector<Vertex> _vertices;
    std::vector<Indices> _subMeshes;
    Bounds _bounds;
    uint64_t _version = 0;

    mutable unsigned _vertexArray = 0;
    mutable unsigned _buffers[2] = {};
    mutable bool _stale = true;
};

/// Points the attributes 0 to 2 of the bound vertex array at the `Vertex` fields of the bound array buffer.
void DescribeVertices();

/// Gathers pieces of meshes into one list of vertices and one of triangles.
struct MeshMerger {
    void Append(const Mesh& mesh, size_t subMesh, const Mat4& transform, Color tint = kWhite);
    /// Hands everything over and starts afresh.
    void MoveInto(Mesh& mesh);
    /// The same for a mesh that is filled anew every frame: the two trade buffers, so neither has to allocate.
    void SwapInto(Mesh& mesh);

    std::vector<Vertex> vertices;
    Mesh::Indices indices;
};

} // namespace engine
