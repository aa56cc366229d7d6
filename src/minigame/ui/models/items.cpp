/*
 * Adds the collectable items and the flat cell signs to a ShapeBuilder. Each function works around
 * the origin at ground level, so a caller places, turns or scales the result with At, as the
 * buildings do with Egg and Crystal.
 */
#include "minigame/ui/models/items.h"

namespace Emberfold::models {

using namespace kit::world;

void Egg(ShapeBuilder& shape, Color shell, Color spots) {
    shape.Lathe({}, {{0, 0}, {0.4f, 0.14f}, {0.56f, 0.5f}, {0.5f, 0.95f}, {0.28f, 1.38f}, {0, 1.55f}}, shell, 9)
        .Around({}, 3, [&](ShapeBuilder& side) {
            // Two spots for each of three turns. The shell has 9 sides, so a turn of 120 degrees
            // skips exactly 3 and each pair meets the shell in the same way.
            side.Sphere({0.1f, 0.62f, -0.46f}, {0.17f, 0.2f, 0.12f}, spots, 5)
                .Sphere({-0.22f, 1.1f, -0.28f}, 0.13f, spots, 5);
        });
}

void Coin(ShapeBuilder& shape) {
    shape.WithUndersides().At({0, 0.7f, 0}, Euler(-50, 0, 0), [](ShapeBuilder& coin) {
        // The gold core is narrower than the orange rim but 0.02 longer at both ends, so it shows
        // as a raised face on either side.
        coin.Cylinder({0, -0.09f, 0}, 0.62f, 0.18f, kOrange, 12)
            .Cylinder({0, -0.11f, 0}, 0.48f, 0.22f, kGold.Lighter(0.2f), 12)
            .At({0, 0.11f, 0}, 45, [](ShapeBuilder& stamp) { stamp.Pyramid({}, {0.38f, 0.1f, 0.38f}, kOrange); });
    });
}

void Scale(ShapeBuilder& shape) {
    shape.At({0, 0.7f, 0}, Euler(-50, 0, 0), [](ShapeBuilder& scale) {
        const std::vector<Vec2> outline{{0, 0.6f},  {0.52f, 0.42f},  {0.46f, -0.2f},
                                        {0, -0.7f}, {-0.46f, -0.2f}, {-0.52f, 0.42f}};
        // The inner plate reuses the outline at 0.72 of its size and starts at 0.12, on top of the
        // outer one.
        scale.Prism({}, outline, 0.12f, kTeal.Darker(0.15f))
            .At({0, 0.12f, 0}, Quat(), Vec3(0.72f),
                [&](ShapeBuilder& inner) { inner.Prism({}, outline, 0.1f, kTeal.Lighter(0.45f)); });
    });
}

void Crystal(ShapeBuilder& shape) {
    shape.Lathe({0, 0.1f, 0}, {{0, 0}, {0.5f, 0.65f}, {0.4f, 1.05f}, {0, 1.45f}}, Color::Hex(0x6fd8ff), 6);
}

void Hourglass(ShapeBuilder& shape) {
    shape.At({0, 0.15f, -0.3f}, Euler(25, 0, 0), [](ShapeBuilder& glass) {
        glass.Cylinder({}, 0.52f, 0.14f, kPurple)
            .Lathe({0, 0.14f, 0}, {{0.4f, 0}, {0.36f, 0.3f}, {0.07f, 0.65f}}, kGold)
            .Lathe({0, 0.79f, 0}, {{0.07f, 0}, {0.36f, 0.35f}, {0.4f, 0.65f}}, kGlass.Lighter(0.6f))
            .Cylinder({0, 1.44f, 0}, 0.52f, 0.14f, kPurple)
            .Mirrored([](ShapeBuilder& side) { side.Beam({0.46f, 0.1f, 0}, {0.46f, 1.45f, 0}, 0.08f, kTimber); });
    });
}

void Chest(ShapeBuilder& shape, Color wood, Color band, bool locked) {
    shape.BoxShadow({0.05f, 0.03f, 0}, {1.4f, 1}, 0.3f)
        .Box({}, {1.4f, 0.7f, 1}, wood)
        .Box({0, 0.35f, -0.52f}, {0.3f, 0.35f, 0.1f}, kGold)
        .Mirrored([&](ShapeBuilder& side) { side.Box({0.48f, 0, 0}, {0.2f, 0.71f, 1.05f}, band); });
    // The lid's origin is the upper back edge of the box, so its parts are moved by -0.5 to lie
    // over the box again.
    shape.At({0, 0.7f, 0.5f}, [&](ShapeBuilder& lid) {
        lid.Taper({0, 0, -0.5f}, {1.44f, 0.4f, 1.04f}, {1.44f, 0.55f}, wood.Lighter(0.12f))
            .Mirrored(
                [&](ShapeBuilder& side) { side.Taper({0.48f, 0, -0.5f}, {0.2f, 0.44f, 1.1f}, {0.2f, 0.6f}, band); });
    });
    if (locked) {
        shape
            .Mirrored([](ShapeBuilder& side) { side.Beam({-0.75f, 0.1f, -0.56f}, {0.7f, 1.05f, -0.5f}, 0.12f, kIron); })
            .Box({0, 0.3f, -0.66f}, {0.42f, 0.45f, 0.14f}, kSteel);
    } else {
        shape.Glow({0, 0.05f, 0}, {1.4f, 1.3f}, kGold.WithAlpha(0.9f));
    }
}

// Each strip covers 0.82 to 0.98 from the centre, which keeps it inside a cell two units wide.
void CellFrame(ShapeBuilder& shape, Color color) {
    shape.Around({}, 4, [&](ShapeBuilder& side) { side.Tile({0, 0.08f, 0.9f}, {1.96f, 0.16f}, color); });
}

void Arrow(ShapeBuilder& shape, Color color) {
    shape.Face({{-0.5f, 0.1f, 1.1f}, {0, 0.1f, 1.8f}, {0.5f, 0.1f, 1.1f}}, color);
}

void Ring(ShapeBuilder& shape, float radius, Color color) {
    // Sixteen tiles share a circle of about 6.28 radii, or 0.39 each; at 0.42 they overlap a
    // little and close the ring for any radius.
    shape.Lathe({0, 0.1f, 0}, {{radius, 0}, {radius, 0.02f}}, color.WithAlpha(0.35f), 16)
        .Around({}, 16, [&](ShapeBuilder& side) { side.Tile({0, 0.14f, radius}, {radius * 0.42f, 0.14f}, color); });
}

} // namespace Emberfold::models
