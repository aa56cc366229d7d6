/*
 * Keeps triangles in ordinary memory and copies them to the GPU only when something is drawn.
 * Setting vertices or triangles ends in `Changed`, which gives the mesh a new version and marks
 * the GPU copy stale; the next `Draw` then uploads everything. Vertices have to be set before
 * triangles, because `SetVertices` clears the sub-meshes and `SetTriangles` checks each index
 * against the vertices present. `MeshMerger` gathers transformed pieces first and fills a mesh in
 * that same order.
 */
#include "engine/render/mesh.h"

#include <GLES3/gl3.h>

#include <atomic>
#include <stdexcept>
#include <utility>

#include "engine/render/frame.h"

namespace engine {

Mesh::Mesh(std::vector<Vertex> vertices, std::vector<Indices> subMeshes) {
    Changed();
    SetVertices(std::move(vertices));
    for (size_t i = 0; i < subMeshes.size(); ++i) SetTriangles(std::move(subMeshes[i]), i);
}

Mesh::~Mesh() {
    // `Draw` makes the vertex array and both buffers together, so one test covers all three. A
    // mesh that was never drawn makes no GL call here.
    if (!_vertexArray) return;
    glDeleteVertexArrays(1, &_vertexArray);
    glDeleteBuffers(2, _buffers);
}

void Mesh::SetVertices(std::vector<Vertex> vertices) {
    _vertices = std::move(vertices);
    _subMeshes.clear();
    // The box starts as a point at the first vertex. Starting from a fixed point instead would
    // stretch the bounds of a distant mesh all the way there.
    _bounds = _vertices.empty() ? Bounds() : Bounds::Around(_vertices.front().position, Vec3(0));
    for (const Vertex& vertex : _vertices) _bounds.Encapsulate(vertex.position);
    Changed();
}

std::span<const uint32_t> Mesh::Triangles(size_t subMesh) const {
    return subMesh < _subMeshes.size() ? _subMeshes[subMesh] : std::span<const uint32_t>();
}

void Mesh::SetTriangles(Indices indices, size_t subMesh) {
    // With 4 vertices the largest index allowed is 3. The test for emptiness comes first because
    // the maximum of an empty range is undefined, and a throw here leaves the mesh as it was.
    if (!indices.empty() && std::ranges::max(indices) >= _vertices.size()) {
        throw std::out_of_range("A triangle refers to a vertex that the mesh does not have");
    }
    // Skipped sub-meshes become empty ones: setting number 2 on a new mesh also makes 0 and 1,
    // which `Draw` passes over.
    if (subMesh >= _subMeshes.size()) _subMeshes.resize(subMesh + 1);
    _subMeshes[subMesh] = std::move(indices);
    Changed();
}

void Mesh::Changed() {
    // Outside Global on purpose: a mesh may outlive a run, and a version must never be handed out twice.
    static std::atomic<uint64_t> latest = 0;
    _version = ++latest;
    _stale = true;
}

// The parts are read in full before this mesh is touched, so one of them may be this mesh itself.
void Mesh::Combine(std::span<const Placement> parts) {
    MeshMerger merger;
    for (const Placement& part : parts) {
        if (part.mesh) merger.Append(*part.mesh, part.subMesh, part.transform);
    }
    merger.MoveInto(*this);
}

// Expects this mesh's vertex array to be bound, since that is what records the index buffer and
// the attributes. The sub-meshes are laid end to end in order, which `Draw` relies on to find
// them.
void Mesh::Upload() const {
    thread_local Indices indices;
    indices.clear();
    for (const Indices& subMesh : _subMeshes) indices.insert(indices.end(), subMesh.begin(), subMesh.end());
    glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(_vertices) * sizeof(Vertex), _vertices.data(), GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[1]);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * sizeof(uint32_t), indices.data(), GL_STATIC_DRAW);
    DescribeVertices();
}

void Mesh::Draw(size_t subMesh) const {
    const auto count = static_cast<int>(Triangles(subMesh).size());
    // Also catches a sub-mesh that does not exist, so the loop below never reads past the list.
    if (count == 0) return;
    if (!_vertexArray) {
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(2, _buffers);
    }
    glBindVertexArray(_vertexArray);
    if (std::exchange(_stale, false)) Upload();

    // After sub-meshes of 6 and 9 indices, the third begins at index 15, which is byte 60 of the
    // index buffer.
    size_t first = 0;
    for (size_t i = 0; i < subMesh; ++i) first += _subMeshes[i].size();
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, reinterpret_cast<void*>(first * sizeof(uint32_t)));
    glBindVertexArray(0);
    ++Frame::Counters().draws;
    Frame::Counters().triangles += count / 3;
}

void DescribeVertices() {
    const auto attribute = [](GLuint index, GLint size, GLenum type, size_t offset) {
        glEnableVertexAttribArray(index);
        // Anything but floats is normalised, so a colour byte of 255 reaches the shader as 1.0 and
        // 51 as 0.2.
        glVertexAttribPointer(index, size, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
    };
    attribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    attribute(1, 3, GL_FLOAT, offsetof(Vertex, normal));
    attribute(2, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
}

// `copies` maps each source index to its place in the merged list, so only vertices in use are
// copied, and each once. If 10 vertices are already gathered, the indices 5, 7, 5 add two vertices
// and become 10, 11, 10.
void MeshMerger::Append(const Mesh& mesh, size_t subMesh, const Mat4& transform, Color tint) {
    constexpr uint32_t kUnused = UINT32_MAX;
    const glm::mat3 turn(transform);
    thread_local std::vector<uint32_t> copies;
    copies.assign(mesh.Vertices().size(), kUnused);
    for (const uint32_t index : mesh.Triangles(subMesh)) {
        if (copies[index] == kUnused) {
            const Vertex& source = mesh.Vertices()[index];
            copies[index] = static_cast<uint32_t>(vertices.size());
            vertices.push_back({TransformPoint(transform, source.position), turn * source.normal,
                                tint == kWhite ? source.color : (Color::From(source.color) * tint).Bytes()});
        }
        indices.push_back(copies[index]);
    }
}

void MeshMerger::MoveInto(Mesh& mesh) {
    // Copied, so that a merger that is used every frame keeps its room and the mesh gets no more than it needs.
    mesh.SetVertices(vertices);
    mesh.SetTriangles(indices);
    vertices.clear();
    indices.clear();
}

void MeshMerger::SwapInto(Mesh& mesh) {
    std::vector<Vertex> room = std::exchange(mesh._vertices, {});
    // Has to be taken out before `SetVertices`, which clears the sub-meshes and would free this
    // storage.
    Mesh::Indices triangles = mesh._subMeshes.empty() ? Mesh::Indices() : std::move(mesh._subMeshes.front());
    mesh.SetVertices(std::exchange(vertices, std::move(room)));
    mesh.SetTriangles(std::exchange(indices, std::move(triangles)));
    // The buffers that came from the mesh still hold its old contents; clearing them keeps their
    // capacity.
    vertices.clear();
    indices.clear();
}

} // namespace engine
