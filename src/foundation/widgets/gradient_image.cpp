/*
 * Tints an image's recorded mesh with a gradient. BuildMesh records the base image, splits its
 * quads, measures the bounds, turns each vertex's offset from the centre into a share of the
 * gradient and multiplies that colour into the vertex. Paint draws the result.
 */
#include "foundation/widgets/gradient_image.h"

#include "engine/ui/painter.h"
#include "foundation/utility/math_extentions.h"

using engine::Color32;

namespace {

// Each pass makes four times as many quads, so three already turn one into 64.
constexpr int kMaxSubdivisions = 3;

// Only the colour channels pass through linear light; alpha is blended as it stands.
Color32 LerpInLinearLight(Color32 start, Color32 end, float t) {
    const Color from = Color::From(start), to = Color::From(end);
    const auto blend = [t](float a, float b) {
        return engine::LinearToSrgb(Lerp(engine::SrgbToLinear(a), engine::SrgbToLinear(b), t));
    };
    return Color{blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), Lerp(from.a, to.a, t)}.Bytes();
}

// Treats 255 as one and drops the fraction: 128 times 128 gives 64.
Color32 Multiply(Color32 first, Color32 second) {
    const auto product = [](float a, float b) { return TruncateToInt<uint8_t>(a / 255 * b / 255 * 255); };
    return {product(first.r, second.r), product(first.g, second.g), product(first.b, second.b),
            product(first.a, second.a)};
}

} // namespace

ui::MeshBuilder GradientImage::BuildMesh(ui::Painter& painter) {
    ui::MeshBuilder builder = painter.Record([&] { ui::Image::Paint(painter); });
    // This only refers to the builder's streams, so the edits below end up in the builder that is
    // returned.
    MeshBuilderData mesh(builder);
    Subdivision::Subdivide(mesh, std::clamp(_subdivisions, 0, kMaxSubdivisions));
    // Must follow the subdivision, which adds vertices without filling all streams. The loop below
    // relies on a colour for every vertex.
    MeshBuilderExtentions::PadToVertices(mesh);

    // The bounds always take in the pivot.
    engine::Bounds bounds{};
    for (const Vec3& vertex : mesh.Vertices) bounds.Encapsulate(vertex);
    const Vec2 center = bounds.Center(), halfSize = bounds.Extents();
    for (size_t index = 0; index < mesh.Vertices.size(); ++index) {
        const Vec2 offset = Vec2(mesh.Vertices[index]) - center;
        const float t =
            _calculationMode == CalculationMode::Axis ? AxisShare(offset, halfSize) : RadialShare(offset, halfSize);
        mesh.Colors[index] = Multiply(Evaluate(t), mesh.Colors[index]);
    }
    return builder;
}

void GradientImage::Paint(ui::Painter& painter) {
    painter.Draw(BuildMesh(painter));
}

// Projects the offset onto the gradient's direction and maps -reach to reach onto 0 to 1. With an
// unturned node and an angle of 0, reach is half the width, so the left edge gets 0 and the right
// edge 1.
float GradientImage::AxisShare(Vec2 offset, Vec2 halfSize) const {
    const auto turned = [right = Node().Right()](float degrees) { return Vec2(Euler(0, 0, degrees) * right); };
    // Folded into the first quadrant, the direction meets the corner that lies farthest along it.
    const float withinQuarter = std::fmod(_angle, 90.f);
    // Odd quarters are mirrored: 135 degrees folds to 90 - 45 = 45.
    const float folded = std::fmod(_angle / 90, 2.f) >= 1 ? 90 - withinQuarter : withinQuarter;
    const float reach = std::abs(glm::dot(halfSize, turned(folded)));
    return reach > 0 ? MathExtentions::Remap(glm::dot(offset, turned(_angle)), -reach, reach, 0, 1) : 0.5f;
}

// Averages the shares of both axes, so equal values form diamonds: 0 at the centre, 0.5 in the
// middle of an edge, 1 at a corner.
float GradientImage::RadialShare(Vec2 offset, Vec2 halfSize) {
    if (halfSize.x <= 0 || halfSize.y <= 0) return 0.5f;
    const Vec2 share = glm::abs(offset) / halfSize;
    return (share.x + share.y) / 2;
}

Color32 GradientImage::Evaluate(float t) const {
    return _colorMode == ColorMode::Gradient ? _gradient.Evaluate(t).Bytes()
                                             : LerpInLinearLight(_startColor.Bytes(), _endColor.Bytes(), t);
}
