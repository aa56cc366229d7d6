/*
 * Collects meshes with their materials and transforms, sorts them and draws them through OpenGL ES
 * with few calls. Adding stores an item with its view depth and an index into a list of distinct
 * materials. Drawing sorts the items, walks runs of one material, sets shader and state once per
 * run, and gathers small meshes into merged calls. Those calls live in a global rather than in the
 * list, so later frames find them again by mesh version and part number. Transforms and tints
 * travel apart from the vertices, in a texture with a row per mesh.
 */
#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <span>
#include <tuple>

#include "engine/core/clock.h"
#include "engine/core/global.h"
#include "engine/render/frame.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

/// Up to this many indices, moving a mesh's vertices on the CPU costs less than a call of its own.
constexpr size_t kBatchedIndices = 900;
/// At most this many meshes share a merged call, so that their placements fit a texture on any GPU.
constexpr size_t kMostMergedMeshes = 2048;
/// A merged call that has not been drawn for this many frames gives its memory back.
constexpr int kForgottenAfterFrames = 120;

// Faces are flat, so the light is worked out per vertex, which a software rasteriser is grateful for.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in float placement;
uniform mat4 worldToProjection, model;
uniform vec4 tint;
uniform vec3 toSun, sun, sky, ground;
uniform bool lit, transparent, merged;
uniform highp sampler2D placements;
out vec4 shade;
out float height;
void main() {
    mat4 toWorld = model;
    vec4 paint = color * tint;
    if (merged) {
        // Each merged mesh has a row: the four columns of its transform, then its tint.
        int row = int(placement);
        toWorld = mat4(texelFetch(placements, ivec2(0, row), 0), texelFetch(placements, ivec2(1, row), 0),
                       texelFetch(placements, ivec2(2, row), 0), texelFetch(placements, ivec2(3, row), 0));
        paint *= texelFetch(placements, ivec2(4, row), 0);
    }
    vec4 world = toWorld * vec4(position, 1.0);
    if (lit) {
        vec3 facing = normalize(mat3(toWorld) * normal);
        paint.rgb *= mix(ground, sky, facing.y * 0.5 + 0.5) + sun * max(dot(facing, toSun), 0.0);
    }
    shade = transparent ? vec4(min(paint.rgb, 1.0) * paint.a, paint.a) : vec4(paint.rgb, 1.0);
    height = world.y;
    gl_Position = worldToProjection * world;
})";

constexpr std::string_view kPlainShader = R"(
in vec4 shade;
out vec4 pixel;
void main() { pixel = shade; })";

// Colour fades from the glow at the cut to the normal shade at the foot of the band. With a cut at
// 10 and a band of 2.5, a point at height 9 gets (10 - 9) / 2.5 = 0.4, so 40% shade and 60% glow.
// Back faces, seen through the opening, are plain glow, which makes the hollow inside look filled.
constexpr std::string_view kCutShader = R"(
in vec4 shade;
in float height;
uniform vec2 cut;
uniform vec4 glow;
out vec4 pixel;
void main() {
    if (height > cut.x) discard;
    pixel = gl_FrontFacing ? mix(glow, shade, clamp((cut.x - height) / cut.y, 0.0, 1.0)) : glow;
})";

/// One small mesh of a merged call, and where it goes.
struct Piece {
    // Borrowed from the draw list's items, as `transform` is, so pieces must be drawn and cleared
    // before those items move or go.
    const Mesh* mesh;
    size_t subMesh;
    const Mat4* transform;
    Color tint;
};

/// Small meshes merged into one call. Their vertices stay in their own meshes' space, and each knows which mesh it
/// came from, whose placement is a row of a texture: what only moves or changes colour costs a row, not a new merge.
class MergedCall {
public:
    // What a merge is recognised by. The version stands in for the mesh, so no mesh is kept alive
    // or compared by address.
    struct Part {
        uint64_t version;
        size_t subMesh;
        bool operator==(const Part&) const = default;
    };

    MergedCall() {
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(3, _buffers);
        glGenTextures(1, &_placements);
    }
    // Owns its GL names, which a copy would delete a second time.
    MergedCall(const MergedCall&) = delete;
    ~MergedCall() {
        glDeleteVertexArrays(1, &_vertexArray);
        glDeleteBuffers(3, _buffers);
        glDeleteTextures(1, &_placements);
    }

    bool Holds(size_t hash, std::span<const Part> parts) const {
        // The hash turns down most candidates cheaply; comparing the parts settles a collision.
        return hash == _hash && std::ranges::equal(parts, _parts);
    }
    /// Begins with these parts, and can draw them alone: a cloud of particles that has thinned out.
    bool Covers(std::span<const Part> parts) const {
        // The hash cannot help here, as it starts from the number of parts and so differs for a
        // prefix.
        return parts.size() <= _parts.size() && std::ranges::equal(parts, std::span(_parts).first(parts.size()));
    }

    // Expects an empty merger and leaves it empty for the next merge, with its room kept.
    void Merge(size_t hash, std::span<const Part> parts, std::span<const Piece> pieces, MeshMerger& merger,
               std::vector<float>& owners) {
        _hash = hash;
        _parts.assign(parts.begin(), parts.end());
        owners.clear();
        _ends.clear();
        for (const Piece& piece : pieces) {
            merger.Append(*piece.mesh, piece.subMesh, Mat4(1));
            // Growing fills just the new entries, so each vertex gets the number of its piece:
            // meshes of 24 and 8 vertices give 24 zeros, then 8 ones. The shader reads this as the
            // row to fetch.
            owners.resize(merger.vertices.size(), static_cast<float>(&piece - pieces.data()));
            _ends.push_back(static_cast<int>(merger.indices.size()));
        }
        // The vertex array records the attribute pointers and the index buffer, so it must be
        // bound before them and unbound after, or later bindings would alter it.
        glBindVertexArray(_vertexArray);
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(merger.vertices) * sizeof(Vertex), merger.vertices.data(),
                     GL_STATIC_DRAW);
        DescribeVertices();
        glBindBuffer(GL_ARRAY_BUFFER, _buffers[1]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(owners) * sizeof(float), owners.data(), GL_STATIC_DRAW);
        glEnableVertexAttribArray(3);
        // The pointer takes hold of the buffer bound at this moment, which must be the owners' and
        // not the vertices'.
        glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, sizeof(float), nullptr);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _buffers[2]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(merger.indices) * sizeof(uint32_t), merger.indices.data(),
                     GL_STATIC_DRAW);
        glBindVertexArray(0);
        merger.vertices.clear();
        merger.indices.clear();
        // With no rows on record, the next Place sends its rows even if they equal the old ones.
        _shown.clear();
    }

    /// Sends the placements only when they differ from the last ones sent.
    void Place(const std::vector<Vec4>& placements) {
        if (placements == _shown) return;
        _shown = placements;
        const auto rows = static_cast<int>(_shown.size() / kTexelsPerRow);
        BindPlacements();
        // The texture grows but does not shrink. After 200 rows, 300 allocate it anew, and 120
        // then overwrite rows 0 to 119; the rest go stale, but Draw stops before the parts that
        // would read them.
        if (rows > _rows) {
            _rows = rows;
            // Without these the texture would be incomplete and read as black: the default filter
            // wants mipmaps, and 32-bit float texels cannot be filtered linearly in plain ES 3.
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
            glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA32F, kTexelsPerRow, rows, 0, GL_RGBA, GL_FLOAT, _shown.data());
        } else {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kTexelsPerRow, rows, GL_RGBA, GL_FLOAT, _shown.data());
        }
        glActiveTexture(GL_TEXTURE0);
    }

    /// The first so many parts.
    void Draw(const Shader& shader, Color tint, size_t parts) {
        // Needs at least one part and no more than were merged. With ends at 36, 96 and 120, two
        // parts draw 96 indices, which are 32 triangles.
        const int indexCount = _ends[parts - 1];
        glUniform4f(shader.Uniform("tint"), tint.r, tint.g, tint.b, tint.a);
        BindPlacements();
        glActiveTexture(GL_TEXTURE0);
        glUniform1i(shader.Uniform("placements"), kPlacementUnit);
        glUniform1i(shader.Uniform("merged"), true);
        glBindVertexArray(_vertexArray);
        glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
        glBindVertexArray(0);
        // Uniforms stay with the program, and DrawMesh does not set this one, so a mesh drawn next
        // on its own would otherwise take its place from the texture.
        glUniform1i(shader.Uniform("merged"), false);
        ++Frame::Counters().draws;
        Frame::Counters().triangles += indexCount / 3;
    }

    // Four matrix columns and a tint, in the order in which the vertex shader fetches texels 0 to
    // 4.
    static constexpr int kTexelsPerRow = 5;
    int lastDrawn = 0;

private:
    /// A unit of its own, as whoever draws next expects the first unit to be active and theirs.
    static constexpr int kPlacementUnit = 1;

    void BindPlacements() const {
        glActiveTexture(GL_TEXTURE0 + kPlacementUnit);
        glBindTexture(GL_TEXTURE_2D, _placements);
    }

    size_t _hash = 0;
    std::vector<Part> _parts;
    /// Where each part's triangles end.
    std::vector<int> _ends;
    // A copy of the rows last sent, to compare the next ones with.
    std::vector<Vec4> _shown;
    // The height that the texture was allocated with, which may exceed the rows in use.
    int _rows = 0;
    unsigned _vertexArray = 0;
    unsigned _buffers[3] = {};
    unsigned _placements = 0;
};

/// The merged calls of recent frames, and room for gathering the next one.
class MergedCalls {
public:
    // The span must view the member `pieces`, since Find merges from that member. It must not be
    // empty. `tint` is the material's and goes in a uniform, while each piece's own tint goes in
    // its row.
    void Draw(const Shader& shader, std::span<const Piece> pieces, Color tint) {
        _parts.clear();
        size_t hash = pieces.size();
        for (const Piece& piece : pieces) {
            _parts.push_back({piece.mesh->Version(), piece.subMesh});
            hash = (hash ^ piece.mesh->Version() ^ (piece.subMesh << 56)) * 1099511628211u;
        }
        // Comes after `_parts` is filled, which Find compares and merges from.
        MergedCall& call = Find(hash);
        _placements.clear();
        for (const Piece& piece : pieces) {
            const Mat4& transform = *piece.transform;
            _placements.insert(_placements.end(), {transform[0], transform[1], transform[2], transform[3]});
            _placements.emplace_back(piece.tint.r, piece.tint.g, piece.tint.b, piece.tint.a);
        }
        call.Place(_placements);
        call.Draw(shader, tint, pieces.size());
    }

    /// Lets go of the calls that have not been drawn for a while.
    void Forget(int frame) {
        // A call last drawn in frame 100 is kept through frame 220 and dropped in frame 221.
        std::erase_if(_calls, [&](const auto& call) { return frame - call->lastDrawn > kForgottenAfterFrames; });
    }

    std::vector<Piece> pieces;

private:
    // Tries the cheapest way first: a call with exactly these parts, then one that begins with
    // them, and failing both a new merge. An exact match may be used again within a frame, as
    // Place then sends the new rows between the two draws.
    MergedCall& Find(size_t hash) {
        const int frame = Time::Frame();
        MergedCall* stale = nullptr;
        for (const auto& call : _calls) {
            if (call->Holds(hash, _parts)) {
                call->lastDrawn = frame;
                return *call;
            }
            // Remembers the call that has gone undrawn the longest. Those already drawn this frame
            // are spared, since they are likely to be wanted in the next.
            if (call->lastDrawn != frame && (!stale || call->lastDrawn < stale->lastDrawn)) stale = call.get();
        }
        for (const auto& call : _calls) {
            // Clouds of 50 and 30 copies of one mesh, first drawn in the same frame, thus get a
            // call each instead of taking turns at overwriting one set of rows.
            if (call->lastDrawn != frame && call->Covers(_parts)) {
                call->lastDrawn = frame;
                return *call;
            }
        }
        // A call that this frame does not draw makes room: what has changed is most often what it held.
        MergedCall& call = stale ? *stale : *_calls.emplace_back(std::make_unique<MergedCall>());
        call.Merge(hash, _parts, pieces, _merger, _owners);
        call.lastDrawn = frame;
        return call;
    }

    // Held by pointer, as a MergedCall can be neither copied nor moved when the vector grows.
    std::vector<std::unique_ptr<MergedCall>> _calls;
    std::vector<MergedCall::Part> _parts;
    std::vector<Vec4> _placements;
    std::vector<float> _owners;
    MeshMerger _merger;
};

struct Resources {
    Shader plain{kVertexShader, kPlainShader};
    Shader cut{kVertexShader, kCutShader};
    MergedCalls merged;
};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

// Sets each switch both on and off as the material asks, because nothing is restored between one
// run and the next.
const Shader& Apply(const Material& material, const Mat4& worldToProjection, const Sun& sun) {
    const Shader& shader = material.cutHeight ? Global<Resources>().cut : Global<Resources>().plain;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("worldToProjection"), 1, GL_FALSE, glm::value_ptr(worldToProjection));
    // The shader wants the way towards the sun, which is against the light's travel.
    glUniform3fv(shader.Uniform("toSun"), 1, glm::value_ptr(-sun.direction));
    glUniform3f(shader.Uniform("sun"), sun.color.r, sun.color.g, sun.color.b);
    glUniform3f(shader.Uniform("sky"), sun.sky.r, sun.sky.g, sun.sky.b);
    glUniform3f(shader.Uniform("ground"), sun.ground.r, sun.ground.g, sun.ground.b);
    glUniform1i(shader.Uniform("lit"), material.lit);
    glUniform1i(shader.Uniform("transparent"), material.transparent);
    if (material.cutHeight) {
        glUniform2f(shader.Uniform("cut"), *material.cutHeight, material.cutGlowDepth);
        glUniform4f(shader.Uniform("glow"), material.cutGlow.r, material.cutGlow.g, material.cutGlow.b, 1);
    }
    Switch(GL_BLEND, material.transparent);
    // Cutting a mesh opens it, so its back faces must be drawn for the shader to paint them with
    // the glow.
    Switch(GL_CULL_FACE, !material.twoSided && !material.cutHeight);
    Switch(GL_DEPTH_TEST, !material.alwaysOnTop);
    glDepthMask(!material.transparent);
    return shader;
}

void DrawMesh(const Shader& shader, const Mesh& mesh, size_t subMesh, const Mat4& transform, Color tint) {
    glUniformMatrix4fv(shader.Uniform("model"), 1, GL_FALSE, glm::value_ptr(transform));
    glUniform4f(shader.Uniform("tint"), tint.r, tint.g, tint.b, tint.a);
    mesh.Draw(subMesh);
}

} // namespace

void DrawList::Reset(const Mat4& view, const Mat4& projection, const Sun& sun) {
    _view = view;
    _worldToProjection = projection * view;
    _sun = sun;
    _materials.clear();
    _items.clear();
}

// Compares by value, so equal materials behind different pointers share an index and a run. The
// stored copy keeps later changes to the material out of this list.
size_t DrawList::MaterialIndex(const Material& material) {
    const auto index = static_cast<size_t>(std::ranges::find(_materials, material) - _materials.begin());
    if (index == _materials.size()) _materials.push_back(material);
    return index;
}

float DrawList::Depth(Vec3 world) const {
    const float depth = TransformPoint(_view, world).z;
    // Sorting needs a consistent order, and NaN compares false with everything, which would break
    // it.
    return std::isnan(depth) ? 0 : depth;
}

void DrawList::Add(std::shared_ptr<const Mesh> mesh, size_t subMesh, const Material& material, const Mat4& transform,
                   Color tint, Contents contents) {
    if (!mesh || mesh->Triangles(subMesh).empty()) return;
    const float depth = Depth(TransformPoint(transform, mesh->LocalBounds().Center()));
    // Worked out before the mesh is moved into the item. A submesh of 900 indices, or 300
    // triangles, still merges; a larger one gets its own call.
    const bool merged = contents == Contents::Lasting && mesh->Triangles(subMesh).size() <= kBatchedIndices;
    _items.push_back(
        {std::move(mesh), subMesh, MaterialIndex(material), transform, tint, depth, merged, _items.size()});
}

void DrawList::AddCopy(std::shared_ptr<const Mesh> mesh, const Material& material, Vec3 center, const Mat4& transform,
                       Color tint) {
    if (!mesh || mesh->Triangles().empty()) return;
    // Copies given the same centre tie on depth and fall back to `sequence`, so a transparent
    // cloud stays together and can be merged. Size does not matter here, unlike in Add.
    _items.push_back(
        {std::move(mesh), 0, MaterialIndex(material), transform, tint, Depth(center), true, _items.size()});
}

// Ordinary surfaces come before those on top, and opaque before transparent within each.
// `sequence` is unique, so no two keys tie and an unstable sort will do.
void DrawList::Sort() {
    const auto key = [this](const Item& item) {
        const Material& material = _materials[item.material];
        if (material.transparent) {
            // Depth outranks material, so blending runs far to near: depths 8 and 3 become -8 and
            // -3, and 8 goes first. Materials A, B, A at depths 8, 5, 3 therefore make three runs.
            // The constants fill places so that both returns have one type.
            return std::tuple(material.alwaysOnTop, true, material.order, size_t{0}, false, -item.depth, item.sequence);
        }
        // Behind the depth test the order of merged meshes does not show, so they keep the order they came in, and
        // their call stays the same while they move.
        return std::tuple(material.alwaysOnTop, false, material.order, item.material, item.merged,
                          item.merged ? 0.f : item.depth, item.sequence);
    };
    std::ranges::sort(_items, [&](const Item& a, const Item& b) { return key(a) < key(b); });
}

void DrawList::Draw() {
    Sort();
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    // The shader has already multiplied colour by alpha, so the source is taken whole; scaling it
    // here would apply alpha twice.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    MergedCalls& merged = Global<Resources>().merged;
    merged.Forget(Time::Frame());
    std::vector<Piece>& pieces = merged.pieces;
    // The inner loop moves `item` on, and each pass of this one handles a run of equal material.
    for (auto item = _items.begin(); item != _items.end();) {
        const size_t run = item->material;
        const Material& material = _materials[run];
        const Shader& shader = Apply(material, _worldToProjection, _sun);
        const Color tint = material.tint.WithAlpha(material.tint.a * material.opacity);
        const auto flush = [&] {
            if (pieces.empty()) return;
            merged.Draw(shader, pieces, tint);
            pieces.clear();
        };
        for (; item != _items.end() && item->material == run; ++item) {
            if (item->merged) {
                pieces.push_back({item->mesh.get(), item->subMesh, &item->transform, item->tint});
                // A run of 5000 small meshes goes out as 2048, 2048 and 904.
                if (pieces.size() == kMostMergedMeshes) flush();
                continue;
            }
            // What was gathered lies farther back or comes earlier, so it must be drawn before
            // this mesh blends over it. Opaque meshes can wait, thanks to the depth test.
            if (material.transparent) flush();
            DrawMesh(shader, *item->mesh, item->subMesh, item->transform, tint * item->tint);
        }
        // Must come before the next Apply, which changes the shader and state that these pieces
        // need.
        flush();
    }

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

} // namespace engine
