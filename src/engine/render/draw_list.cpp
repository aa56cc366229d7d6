#include "engine/render/draw_list.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>
#include <tuple>

#include "engine/core/global.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

/// Up to this many indices, moving a mesh's vertices on the CPU costs less than a call of its own.
constexpr size_t kBatchedIndices = 900;

// Faces are flat, so the light is worked out per vertex, which a software rasteriser is grateful for.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
uniform mat4 worldToProjection, model;
uniform vec4 tint;
uniform vec3 toSun, sun, sky, ground;
uniform bool lit, transparent;
out vec4 shade;
out float height;
void main() {
    vec4 world = model * vec4(position, 1.0);
    vec4 paint = color * tint;
    if (lit) {
        vec3 facing = normalize(mat3(model) * normal);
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

struct Resources {
    Shader plain{kVertexShader, kPlainShader};
    Shader cut{kVertexShader, kCutShader};
    Mesh batch;
    MeshMerger merger;
};

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

const Shader& Apply(const Material& material, const Mat4& worldToProjection, const Sun& sun) {
    const Shader& shader = material.cutHeight ? Global<Resources>().cut : Global<Resources>().plain;
    shader.Use();
    glUniformMatrix4fv(shader.Uniform("worldToProjection"), 1, GL_FALSE, glm::value_ptr(worldToProjection));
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

void DrawList::Add(std::shared_ptr<const Mesh> mesh, size_t subMesh, const Material& material, const Mat4& transform,
                   Color tint) {
    if (!mesh || mesh->Triangles(subMesh).empty()) return;
    const auto index = static_cast<size_t>(std::ranges::find(_materials, material) - _materials.begin());
    if (index == _materials.size()) _materials.push_back(material);
    const float depth = TransformPoint(_view, TransformPoint(transform, mesh->LocalBounds().Center())).z;
    _items.push_back({std::move(mesh), subMesh, index, transform, tint, depth});
}

void DrawList::Sort() {
    std::ranges::stable_sort(_items, {}, [this](const Item& item) {
        const Material& material = _materials[item.material];
        return std::tuple(material.alwaysOnTop, material.transparent, material.order,
                          material.transparent ? 0 : item.material, material.transparent ? -item.depth : item.depth);
    });
}

void DrawList::Draw() {
    Sort();
    glDisable(GL_SCISSOR_TEST);
    glFrontFace(GL_CW);
    glDepthFunc(GL_LEQUAL);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);

    Mesh& batch = Global<Resources>().batch;
    MeshMerger& merger = Global<Resources>().merger;
    for (auto item = _items.begin(); item != _items.end();) {
        const size_t run = item->material;
        const Material& material = _materials[run];
        const Shader& shader = Apply(material, _worldToProjection, _sun);
        const Color tint = material.tint.WithAlpha(material.tint.a * material.opacity);
        const auto flush = [&] {
            if (merger.indices.empty()) return;
            merger.MoveInto(batch);
            DrawMesh(shader, batch, 0, Mat4(1), tint);
        };
        for (; item != _items.end() && item->material == run; ++item) {
            if (item->mesh->Triangles(item->subMesh).size() <= kBatchedIndices) {
                merger.Append(*item->mesh, item->subMesh, item->transform, item->tint);
                continue;
            }
            if (material.transparent) flush();
            DrawMesh(shader, *item->mesh, item->subMesh, item->transform, tint * item->tint);
        }
        flush();
    }

    glDisable(GL_CULL_FACE);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

} // namespace engine
