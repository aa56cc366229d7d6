#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/shader.h"
#include "engine/ui/atlas.h"

namespace engine::ui {

/// A rounded rectangle, smoothed at its edge.
struct Shape {
    Rect rect;
    float radius = 0;
    Color color;
    /// The colour at the top, for a vertical gradient.
    std::optional<Color> topColor;
    /// Draws only a rim this wide.
    float border = 0;
    /// Fades the edge out over this distance.
    float blur = 0;
    /// The share of a turn that is drawn, clockwise from the top.
    float sweep = 1;
    /// Draws only this part.
    std::optional<Rect> crop;
};

/// A widget's triangles before they are drawn, in its own coordinates and colours, for a widget that edits them.
/// Streams that the painter does not draw with are kept for such widgets; the painter itself fills only the
/// vertices, triangles, colours and first uvs.
struct MeshBuilder {
    /// What one quad that was filled draws with: its texture and the rounded outline it cuts out.
    struct Piece {
        std::shared_ptr<Texture> texture;
        Vec2 center;
        /// Half width, half height, corner radius, edge softness.
        Vec4 outline{1e6f, 1e6f, 0, 1};
        /// Border width and sweep.
        Vec2 cut{0, 1};
    };

    std::vector<Vec3> vertices;
    std::vector<int> triangles;
    std::vector<Vec3> normals;
    std::vector<Color32> colors;
    /// Only x and y are read: the place in the texture, y up.
    std::vector<Vec4> uvs, uvs1, uvs2, uvs3;
    std::vector<Vec4> tangents;
    /// The vertices fall into as many equal runs, in order, however finely the quads have been split since.
    std::vector<Piece> pieces;
};

/// Collects the triangles of a canvas and draws them in as few batches as their textures and clips allow.
/// Coordinates are those of the widget being painted.
class Painter {
public:
    struct Point {
        Vec2 position;
        /// From 0 to 1 across the sprite, y up.
        Vec2 uv;
        Color32 color;
    };

    /// What a widget inherits from those above it.
    struct State {
        Mat4 toScreen;
        float alpha = 1;
        /// In screen pixels.
        Rect clip;
        /// Pixels to a canvas unit, whatever the widget's own scale.
        float canvasScale = 1;
    };

    Painter() = default;
    Painter(const Painter&) = delete;
    ~Painter();
    static Painter& Current();

    void Fill(const Shape& shape);
    /// The picture stretched over `frame`, as far as the shape covers it, tinted by the shape's colour.
    void Fill(const Shape& shape, const Atlas::Region& picture, const Rect& frame);
    /// A glyph's picture, moved onto whole pixels when it is shown at its own size.
    void Stamp(const Atlas::Region& glyph, const Rect& frame, Color color);
    /// Any triangles; plain colour when the sprite is empty.
    void Triangles(std::span<const Point> points, std::span<const int> indices, const Sprite& sprite = {});

    /// Collects the quads that `paint` fills instead of drawing them.
    MeshBuilder Record(const std::function<void()>& paint);
    /// Draws a recorded mesh, edited or not. A colour or uv that is missing is white or zero.
    void Draw(const MeshBuilder& mesh);

    /// Pixels to one of the widget's units.
    float Scale() const { return glm::length(Vec2(state.toScreen[0])); }
    /// The same in coarse steps, for choosing the size of glyphs while the widget's scale is animated.
    float SteadyScale() const;

    /// Draws what was collected and forgets it.
    void Flush();

    State state;

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Color32 color;
        /// From the shape's centre.
        Vec2 local;
        /// Half width, half height, corner radius, edge softness.
        Vec4 outline{1e6f, 1e6f, 0, 1};
        /// Border width and sweep.
        Vec2 cut{0, 1};
    };

    struct Batch {
        std::shared_ptr<Texture> texture;
        Rect clip;
        size_t first = 0;
        unsigned textureName = 0;
    };

    void Use(const std::shared_ptr<Texture>& texture);
    void AddQuad(const std::shared_ptr<Texture>& texture, const Vertex (&corners)[4]);
    Color32 Premultiplied(Color color) const;
    Vec2 ToScreen(Vec2 point) const { return state.toScreen * Vec4(point, 0, 1); }
    void Upload();

    std::vector<Vertex> _vertices;
    MeshBuilder* _recording = nullptr;
    std::vector<Batch> _batches;
    std::optional<Shader> _shader;
    unsigned _vertexArray = 0;
    unsigned _buffer = 0;
};

} // namespace engine::ui
