/*
 * Turns shapes, glyphs and loose triangles into one vertex list in screen pixels, which a single
 * shader draws. Use starts a batch when the texture or clip changes, so it must be called before
 * the vertices that belong to it are added. Flush uploads the list, issues one draw call per batch
 * and empties both. During Record the filled quads go into a mesh in the widget's own units
 * instead, and Draw later feeds that mesh into the same list.
 */
#include "engine/ui/painter.h"

#include <GLES3/gl3.h>

#include "engine/core/global.h"
#include "engine/core/scope_exit.h"
#include "engine/platform/screen.h"
#include "engine/render/frame.h"

namespace engine::ui {
namespace {

// Turns pixels into clip space: on a screen 1000 wide, x = 250 becomes -0.5. Outline and cut are
// flat because they describe the whole shape and must not be blended between corners.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
layout(location = 3) in vec2 local;
layout(location = 4) in vec4 outline;
layout(location = 5) in vec2 cut;
uniform vec2 screen;
out vec4 vPlace;
out vec4 vColor;
flat out vec4 vOutline;
flat out vec2 vCut;
void main() {
    vPlace = vec4(uv, local);
    vColor = color;
    vOutline = outline;
    vCut = cut;
    gl_Position = vec4(position / screen * 2.0 - 1.0, 0.0, 1.0);
})";

// `outside` is the signed distance to the rounded outline, negative within. With half sizes 50 and
// 20 and a radius of 10, the point (50, 0) gives corner (10, -10), so 10 + 0 - 10 = 0 and half
// cover. A border of 4 fades out again around a distance of -4. The angle is atan(x, y), so it
// starts at the top and runs clockwise: a sweep of 0.25 keeps the upper right quarter. Cover
// scales all four channels, which suits the premultiplied colour.
constexpr std::string_view kFragmentShader = R"(
in vec4 vPlace;
in vec4 vColor;
flat in vec4 vOutline;
flat in vec2 vCut;
uniform sampler2D picture;
out vec4 result;
void main() {
    vec2 corner = abs(vPlace.zw) - vOutline.xy + vOutline.z;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - vOutline.z;
    float cover = smoothstep(0.0, 1.0, 0.5 - outside / vOutline.w);
    if (vCut.x > 0.0) cover *= smoothstep(0.0, 1.0, 0.5 + (outside + vCut.x) / vOutline.w);
    if (vCut.y < 1.0) cover *= step(fract(atan(vPlace.z, vPlace.w) / 6.2831853), vCut.y);
    result = texture(picture, vPlace.xy) * vColor * cover;
})";

// Bottom left, top left, top right, bottom right, as shares of a rectangle with y up.
const Vec2 kCorners[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
/// The two triangles of a quad, from its corners in the order above.
constexpr int kQuadCorners[] = {0, 1, 2, 2, 3, 0};

} // namespace

Painter::~Painter() {
    // The buffers are made together with the shader in Upload, so a painter that never drew has
    // nothing to delete.
    if (!_shader) return;
    glDeleteBuffers(1, &_buffer);
    glDeleteVertexArrays(1, &_vertexArray);
}

Painter& Painter::Current() {
    return Global<Painter>();
}

void Painter::Fill(const Shape& shape) {
    Fill(shape, Atlas::Current().Blank(), shape.rect);
}

void Painter::Fill(const Shape& shape, const Atlas::Region& picture, const Rect& frame) {
    if (!picture.texture || shape.rect.IsEmpty() || frame.IsEmpty() || shape.sweep <= 0) return;

    // Square corners keep a hard edge, so that panels that meet show no seam.
    const bool smooth = shape.radius > 0 || shape.blur > 0 || shape.border > 0;
    // The edge fades over at least 1.4 screen pixels, converted to widget units: 0.7 at a scale of
    // 2.
    const float softness = std::max(shape.blur, 1.4f / Scale());
    const Vec2 half = shape.rect.Size() / 2.f;
    // The fade is centred on the outline, so half of it lies outside the rectangle and would be
    // cut off by a quad of the exact size.
    Rect area = shape.rect.Grown(smooth ? softness / 2 : 0);
    // Cropping only shrinks the quad. Colour, uv and outline are still measured on the whole
    // shape, so nothing shifts or gets rounded anew.
    if (shape.crop) area = area.Intersection(*shape.crop);
    if (area.IsEmpty()) return;

    MeshBuilder::Piece piece{
        .texture = picture.texture, .center = shape.rect.Center(), .cut = {shape.border, shape.sweep}};
    // The radius stops at half the shorter side: 100 by 40 with a radius of 30 gets 20 and becomes
    // a pill. Without smoothing the huge default outline stays, which covers the quad fully.
    if (smooth) piece.outline = {half, std::min({shape.radius, half.x, half.y}), softness};
    const auto colorAt = [&](Vec2 point) {
        const float height = InverseLerp(shape.rect.min.y, shape.rect.max.y, point.y);
        return Lerp(shape.color, shape.topColor.value_or(shape.color), height);
    };
    const auto uvAt = [&](Vec2 point) { return picture.uv.At((point - frame.min) / frame.Size()); };

    // Recorded points and colours stay untransformed and without the inherited alpha, because Draw
    // applies both and they would otherwise count twice.
    if (_recording) {
        // Indexes refer to the whole mesh: the second quad starts at vertex 4 and adds 4, 5, 6, 6,
        // 7, 4.
        const int first = static_cast<int>(_recording->vertices.size());
        for (const Vec2& corner : kCorners) {
            const Vec2 point = area.At(corner);
            _recording->vertices.emplace_back(point, 0);
            _recording->colors.push_back(colorAt(point).Bytes());
            _recording->uvs.emplace_back(uvAt(point), 0, 0);
        }
        for (const int corner : kQuadCorners) _recording->triangles.push_back(first + corner);
        _recording->pieces.push_back(std::move(piece));
        return;
    }

    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        const Vec2 point = area.At(kCorners[i]);
        corners[i] = {.position = ToScreen(point),
                      .uv = uvAt(point),
                      .color = Premultiplied(colorAt(point)),
                      .local = point - piece.center,
                      .outline = piece.outline,
                      .cut = piece.cut};
    }
    AddQuad(picture.texture, corners);
}

MeshBuilder Painter::Record(const std::function<void()>& paint) {
    MeshBuilder mesh;
    // Recordings can nest: the outer mesh is put back afterwards, even if `paint` throws.
    MeshBuilder* const outer = std::exchange(_recording, &mesh);
    const ScopeExit restore([&] { _recording = outer; });
    paint();
    return mesh;
}

void Painter::Draw(const MeshBuilder& mesh) {
    if (mesh.pieces.empty()) return;
    // Vertices per piece: 8 vertices and 2 pieces give 4, and if each quad is split into 9 points,
    // 18 / 2 gives 9. At least 1, because it is a divisor below.
    const size_t run = std::max<size_t>(mesh.vertices.size() / mesh.pieces.size(), 1);
    for (size_t i = 0; i + 2 < mesh.triangles.size(); i += 3) {
        const auto corner = [&](size_t k) {
            // A negative index becomes a huge one in the cast, so the single check below catches
            // both ends.
            const auto index = static_cast<size_t>(mesh.triangles[i + k]);
            if (index >= mesh.vertices.size()) throw std::out_of_range("A triangle names a missing point");
            return index;
        };
        // The first corner decides for the whole triangle. With 9 vertices and 2 pieces the run is
        // 4, and vertex 8 would name piece 2, so it is held to the last one.
        const MeshBuilder::Piece& piece = mesh.pieces[std::min(corner(0) / run, mesh.pieces.size() - 1)];
        Use(piece.texture);
        for (size_t k = 0; k < 3; ++k) {
            const size_t index = corner(k);
            const Vec2 point = mesh.vertices[index];
            const Color32 color = index < mesh.colors.size() ? mesh.colors[index] : Color32();
            const Vec2 uv = index < mesh.uvs.size() ? Vec2(mesh.uvs[index]) : Vec2(0);
            _vertices.push_back({ToScreen(point), uv, Premultiplied(Color::From(color)), point - piece.center,
                                 piece.outline, piece.cut});
        }
    }
}

void Painter::Stamp(const Atlas::Region& glyph, const Rect& frame, Color color) {
    if (frame.IsEmpty()) return;
    const Vec2 origin = ToScreen(frame.min);
    // At rest means that the widget adds no scale of its own and its x axis is level on screen.
    // Only the height is then rounded: a lower edge at 10.3 moves all four corners by -0.3, so the
    // glyph keeps its size.
    const bool atRest = std::abs(Scale() - state.canvasScale) < 1e-4f && state.toScreen[0].y == 0;
    const Vec2 snap = atRest ? Vec2(0, std::round(origin.y) - origin.y) : Vec2(0);

    Vertex corners[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {ToScreen(frame.At(kCorners[i])) + snap, glyph.uv.At(kCorners[i]), Premultiplied(color)};
    }
    AddQuad(glyph.texture, corners);
}

void Painter::Triangles(std::span<const Point> points, std::span<const int> indices, const Sprite& sprite) {
    Bounds extent;
    for (const Point& point : points) extent.Encapsulate(Vec3(point.position, 0));
    // The longer side in screen pixels, so that the atlas is asked for the sprite at about the
    // size shown.
    const float pixels = std::max(extent.Size().x, extent.Size().y) * SteadyScale();
    const Atlas::Region picture = sprite ? Atlas::Current().Find(sprite, pixels) : Atlas::Current().Blank();
    if (!picture.texture) return;

    Use(picture.texture);
    for (const int index : indices) {
        if (static_cast<size_t>(index) >= points.size()) throw std::out_of_range("A triangle names a missing point");
        const Point& point = points[static_cast<size_t>(index)];
        _vertices.push_back(
            {ToScreen(point.position), picture.uv.At(point.uv), Premultiplied(Color::From(point.color))});
    }
}

float Painter::SteadyScale() const {
    // The widget's own scale, without the canvas's. Up to 1.2 it counts as 1, above that it rounds
    // up to the next half, at most 4: 1.3 gives 1.5.
    const float own = Scale() / state.canvasScale;
    return state.canvasScale * (own > 1.2f ? std::min(std::ceil(own * 2) / 2, 4.f) : 1);
}

void Painter::Use(const std::shared_ptr<Texture>& texture) {
    // Only the last batch can be continued, since joining an earlier one would change what is
    // painted over what.
    if (!_batches.empty() && _batches.back().texture == texture && _batches.back().clip == state.clip) return;
    _batches.push_back({texture, state.clip, _vertices.size()});
}

void Painter::AddQuad(const std::shared_ptr<Texture>& texture, const Vertex (&corners)[4]) {
    // The quad may be turned, so its bounds are taken from all four corners. One wholly outside
    // the clip adds neither vertices nor a batch.
    Rect covered{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        covered = {glm::min(covered.min, corner.position), glm::max(covered.max, corner.position)};
    }
    if (covered.Intersection(state.clip).IsEmpty()) return;

    Use(texture);
    for (const int corner : kQuadCorners) _vertices.push_back(corners[corner]);
}

Color32 Painter::Premultiplied(Color color) const {
    // White at alpha 0.5 under an inherited 0.5 ends up with 0.25 in all four channels.
    const float alpha = Clamp01(color.a * state.alpha);
    return (color * alpha).WithAlpha(alpha).Bytes();
}

void Painter::Upload() {
    if (!_shader) {
        _shader.emplace(kVertexShader, kFragmentShader);
        glGenVertexArrays(1, &_vertexArray);
        glGenBuffers(1, &_buffer);
    }
    glBindVertexArray(_vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, _buffer);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(_vertices.size() * sizeof(Vertex)), _vertices.data(),
                 GL_STREAM_DRAW);

    // Counts up with each call, so the calls must keep the order of the shader's locations 0 to 5.
    // Types other than float are normalised, which turns a colour byte of 255 into 1.
    GLuint location = 0;
    const auto attribute = [&](int count, GLenum type, size_t offset) {
        glEnableVertexAttribArray(location);
        glVertexAttribPointer(location++, count, type, type != GL_FLOAT, sizeof(Vertex),
                              reinterpret_cast<void*>(offset));
    };
    attribute(2, GL_FLOAT, offsetof(Vertex, position));
    attribute(2, GL_FLOAT, offsetof(Vertex, uv));
    attribute(4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    attribute(2, GL_FLOAT, offsetof(Vertex, local));
    attribute(4, GL_FLOAT, offsetof(Vertex, outline));
    attribute(2, GL_FLOAT, offsetof(Vertex, cut));
}

void Painter::Flush() {
    if (_batches.empty()) return;
    // First, because a texture may have to draw itself and would disturb the state set below.
    glActiveTexture(GL_TEXTURE0);
    for (Batch& batch : _batches) batch.textureName = batch.texture->Resolve();

    Upload();
    _shader->Use();
    glUniform2f(_shader->Uniform("screen"), Screen::Size().x, Screen::Size().y);
    glActiveTexture(GL_TEXTURE0);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The colours already carry their alpha, so the source is added unscaled.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);

    for (size_t i = 0; i < _batches.size(); ++i) {
        const Batch& batch = _batches[i];
        // A batch stores only its start and ends where the next one begins, the last at the end of
        // the list.
        const size_t end = i + 1 < _batches.size() ? _batches[i + 1].first : _vertices.size();
        // Both edges are rounded, not the size, so clips that share an edge still meet. A negative
        // size is an error in OpenGL, hence the 0.
        const Vec2i corner = glm::round(batch.clip.min), size = glm::max(Vec2i(glm::round(batch.clip.max)) - corner, 0);
        glScissor(corner.x, corner.y, size.x, size.y);
        glBindTexture(GL_TEXTURE_2D, batch.textureName);
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(batch.first), static_cast<GLsizei>(end - batch.first));
    }
    glDisable(GL_SCISSOR_TEST);
    glBindVertexArray(0);

    Frame::Counters().draws += static_cast<int>(_batches.size());
    Frame::Counters().triangles += static_cast<int>(_vertices.size() / 3);
    _vertices.clear();
    _batches.clear();
}

} // namespace engine::ui
