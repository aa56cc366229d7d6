/*
 * Supplies the parts from which the models are put together: walls, roofs, fittings and plants,
 * each added to the caller's Shape. Fronts face -z, and larger parts call smaller ones, as Walls
 * turns Facade to four sides and Facade places Window and Door. Plants are drawn about one unit in
 * size and scaled up, with a turn taken from their position. No state is kept, so the same
 * arguments give the same geometry.
 */
#include "region_view/art/props.h"

namespace art {
namespace {

/// Keeps a flat detail from flickering against what it lies on.
constexpr float kProud = 0.06f;

void Facade(Shape& shape, float width, float height, float depth, std::optional<Color> door) {
    // A width of 8 gives two columns, at x -2 and 2; a narrow wall still gets one, in the middle.
    const int columns = std::max(FloorToInt(width / 3.8f), 1);
    // The 0.15 lets a wall that falls slightly short of a full storey still have its row of
    // windows.
    for (int storey = 0; storey < FloorToInt(height / kStorey + 0.15f); ++storey) {
        for (int column = 0; column < columns; ++column) {
            const float x = (static_cast<float>(column) + 0.5f) * width / static_cast<float>(columns) - width / 2;
            // Keeps ground-floor windows off the door. On a wall 8 wide both go, as 2 is under
            // 2.4; on one 10 wide they stand at 2.5 and stay.
            if (door && storey == 0 && std::abs(x) < 2.4f) continue;
            Window(shape, {x, static_cast<float>(storey) * kStorey + 1.6f, -depth / 2});
        }
    }
    // The extra 0.2 brings the door out to the face of the plinth that Walls adds, which would
    // otherwise cover its foot.
    if (door) Door(shape, {0, 0, -depth / 2 - 0.2f}, {2.4f, 3.6f}, *door);
}

/// A turn that looks random but follows from the place.
float TurnAt(Vec3 at) {
    // In degrees: (8, 0, 8) gives 864, the same as 144. The detailed and plain versions of a tree
    // share a place and so a turn, and do not spin when one replaces the other.
    return at.x * 37 + at.z * 71;
}

} // namespace

// `draw` works with y 0 at the top of the plot. The box is kept lower by kProud so that the
// surface tile does not coincide with it.
void OnPlot(Shape& shape, Color surface, const Shape::Drawing& draw) {
    shape.Box({}, {kPlotSide, kPlotHeight - kProud, kPlotSide}, kPlaster)
        .Tile({0, kPlotHeight, 0}, Vec2(kPlotSide - 1.4f), surface);
    shape.At({0, kPlotHeight, 0}, draw);
}

// `at` is the middle of the pane's lower edge. The frame shows 0.3 on all sides, and the pane lies
// one more kProud out so that it covers the frame.
void Window(Shape& shape, Vec3 at, Vec2 size) {
    shape.Panel(at + Vec3(0, -0.3f, -kProud), size + 0.6f, kSnow)
        .Panel(at + Vec3(0, 0, -2 * kProud), size, kGlass.Darker(0.12f));
}

void Door(Shape& shape, Vec3 at, Vec2 size, Color color) {
    shape.Panel(at + Vec3(0, 0, -kProud), size + Vec2(0.8f, 0.4f), kSnow)
        .Panel(at + Vec3(0, 0, -2 * kProud), size, color);
}

void Walls(Shape& shape, Vec3 at, Vec3 size, Color color, std::optional<Color> door) {
    shape.BoxShadow(at + Vec3(0, kProud, 0), {size.x, size.z}, 2.6f);
    shape.Box(at, size, color).Box(at, {size.x + 0.4f, 0.8f, size.z + 0.4f}, color.Darker(0.2f));
    for (int side = 0; side < 4; ++side) {
        // On the two turned sides the building's depth is the wall's width, so the two swap.
        const Vec2 span = side % 2 == 0 ? Vec2(size.x, size.z) : Vec2(size.z, size.x);
        shape.At(at, 90.f * static_cast<float>(side),
                 [&](Shape& wall) { Facade(wall, span.x, size.y, span.y, side == 0 ? door : std::nullopt); });
    }
}

void GableRoof(Shape& shape, Vec3 at, Vec3 size, Color tiles, Color gable, bool endOn) {
    // The swap undoes the effect of the quarter turn on the footprint, so `size` means the same
    // either way.
    if (endOn) std::swap(size.x, size.z);
    // For a size of {8, 3.4, 8} the pitch is about 40 degrees and the slope 5.25 + 1.1 = 6.35; the
    // 1.1 is the overhang at the eaves.
    const float pitch = glm::degrees(std::atan2(size.y, size.z / 2)), slope = std::hypot(size.y, size.z / 2) + 1.1f;
    shape.At(at, endOn ? 90.f : 0.f, [&](Shape& roof) {
        roof.Roof({}, size, gable).Box({0, size.y + 0.2f, 0}, {size.x + 1.9f, 0.7f, 1.1f}, tiles.Darker(0.15f));
        roof.Around({0, size.y, 0}, 2, [&](Shape& half) {
            half.At({}, Euler(pitch, 0, 0),
                    [&](Shape& slab) { slab.Box({0, 0, slope / 2}, {size.x + 1.6f, 0.6f, slope}, tiles); });
        });
    });
}

void HipRoof(Shape& shape, Vec3 at, Vec3 size, Color tiles) {
    const Vec3 eaves = size + Vec3(1.8f, 0, 1.8f);
    // Taking the shorter side off both leaves a point over a square and a ridge over an oblong:
    // eaves of 11.8 by 7.8 end in a ridge 4 long.
    const float hip = std::min(eaves.x, eaves.z);
    shape.Box(at, {eaves.x, 0.5f, eaves.z}, tiles.Darker(0.15f))
        .Taper(at + Vec3(0, 0.5f, 0), eaves, Vec2(eaves.x, eaves.z) - hip, tiles);
}

// The cap takes the top 1 of `height`, so `height` must be more than 1.
void Chimney(Shape& shape, Vec3 at, float height, Color color, float radius) {
    shape.Lathe(at, {{radius * 1.15f, 0}, {radius * 0.9f, height - 1}}, color, 6);
    shape.Cylinder(at + Vec3(0, height - 1, 0), radius * 1.15f, 1, kPlaster, 6)
        .Disc(at + Vec3(0, height + kProud, 0), radius * 0.75f, kIron, 6);
}

void Awning(Shape& shape, Vec3 at, float width, Color color) {
    // The count is odd, so both outer stripes have the main colour: a width of 8 gives 7.
    const int stripes = RoundToInt(width / 3) * 2 + 1;
    const Vec3 across(width / static_cast<float>(stripes), 0, 0), out(0, -1.3f, -3), drop(0, -0.7f, 0);
    for (int i = 0; i < stripes; ++i) {
        const Vec3 left = at + across * (static_cast<float>(i) - static_cast<float>(stripes) / 2),
                   right = left + across;
        const Color stripe = i % 2 == 0 ? color : kSnow;
        shape.Face({left, right, right + out, left + out}, stripe)
            .Face({left + out, right + out, right + out + drop, left + out + drop}, stripe);
    }
}

void Flag(Shape& shape, Vec3 at, float height, Color color) {
    const Vec3 top = at + Vec3(0, height, 0);
    shape.Cylinder(at, 0.25f, height + 0.3f, kPlaster, 3)
        .Sheet({top, top + Vec3(3.8f, -1.1f, -0.8f), top + Vec3(0, -2.3f, 0)}, color);
}

void Fence(Shape& shape, Vec3 from, Vec3 to, Color color) {
    // At least one gap, so the division below is never by zero. A length of 10 gives 2 gaps and 3
    // posts, one at either end.
    const int gaps = std::max(RoundToInt(glm::distance(from, to) / 4.5f), 1);
    for (int i = 0; i <= gaps; ++i)
        shape.Box(Lerp(from, to, static_cast<float>(i) / static_cast<float>(gaps)), {0.6f, 2.2f, 0.6f}, color);
    shape.Beam(from + Vec3(0, 1.5f, 0), to + Vec3(0, 1.5f, 0), 0.4f, color);
}

// Tips the drawing so that its up points to -z, which makes its top face the front.
void Upright(Shape& shape, Vec3 center, const Shape::Drawing& draw) {
    shape.At(center, Euler(-90, 0, 0), draw);
}

void Crate(Shape& shape, Vec3 at, float side, Color color) {
    shape.At(at, TurnAt(at), [&](Shape& crate) {
        crate.Box({}, Vec3(side), color).Tile({0, side + kProud, 0}, Vec2(side * 0.7f), color.Darker(0.15f));
    });
}

void Barrel(Shape& shape, Vec3 at, Color color, float size) {
    shape.Lathe(at, {Vec2(1, 0) * size, Vec2(1.3f, 1.4f) * size, Vec2(1, 2.8f) * size}, color, 6);
}

void Log(Shape& shape, Vec3 at, float length, float radius) {
    // A six-sided log has its flat sides at about 0.87 of the radius, so at this height it rests
    // on one. Starting half a length back centres it on `at`.
    Upright(shape, at + Vec3(0, radius * 0.87f, length / 2), [&](Shape& log) {
        log.Cylinder({}, radius, length, kTimber, 6).Disc({0, length + kProud, 0}, radius * 0.8f, kSand, 6);
    });
}

void Lamp(Shape& shape, Vec3 at) {
    shape.Cylinder(at, 0.3f, 4.5f, kIron, 3)
        .Box(at + Vec3(0, 4.5f, 0), Vec3(1.1f), kGold)
        .Pyramid(at + Vec3(0, 5.6f, 0), {1.7f, 0.8f, 1.7f}, kIron);
}

// Sizes are fractions of `height`; the top cone ends at 0.62 + 0.38 = 1. The plain cone has the
// same height and widest radius, so the outline holds from afar.
void Pine(Shape& shape, Vec3 at, float height, Color color, bool detail) {
    shape.At(at, Euler(0, TurnAt(at), 0), Vec3(height), [&](Shape& pine) {
        if (!detail) {
            pine.Cone({}, 0.33f, 1, color, 5);
            return;
        }
        pine.Shadow({0, 0.01f, 0}, Vec2(0.42f), 0.26f, 5).Cone({}, 0.08f, 0.5f, kTimber, 4);
        pine.Cone({0, 0.16f, 0}, 0.33f, 0.5f, color.Darker(0.08f), 6).Cone({0, 0.38f, 0}, 0.26f, 0.44f, color, 6);
        pine.Cone({0, 0.62f, 0}, 0.18f, 0.38f, color.Lighter(0.1f), 6);
    });
}

void Tree(Shape& shape, Vec3 at, float height, Color color, bool detail) {
    shape.At(at, Euler(0, TurnAt(at), 0), Vec3(height), [&](Shape& tree) {
        if (detail) tree.Shadow({0, 0.01f, 0}, Vec2(0.46f), 0.26f, 5).Cone({}, 0.09f, 0.8f, kTimber, 4);
        // With a trunk the crown runs from 0.28 to 1; without one it drops to 0.1, so that it does
        // not hang in the air.
        tree.Lathe({0, detail ? 0.28f : 0.1f, 0}, {{0.22f, 0}, {0.39f, 0.24f}, {0.3f, 0.56f}, {0, 0.72f}}, color,
                   detail ? 6 : 4);
    });
}

void Bush(Shape& shape, Vec3 at, float radius, Color color) {
    shape.At(at, Euler(0, TurnAt(at), 0), Vec3(radius),
             [&](Shape& bush) { bush.Lathe({}, {{1, 0}, {0.85f, 0.8f}, {0, 1.3f}}, color, 5); });
}

// The uneven scale makes the turn visible: size 5 reaches 6 along x, 4.5 along z and 5 up.
void Rock(Shape& shape, Vec3 at, float size, Color color) {
    shape.At(at, Euler(0, TurnAt(at), 0), Vec3(1.2f, 1, 0.9f) * size,
             [&](Shape& rock) { rock.Lathe({}, {{1, 0}, {0.85f, 0.6f}, {0.4f, 1}}, color, 5); });
}

void Flowers(Shape& shape, Vec3 at, Color color) {
    for (const Vec3& offset : {Vec3(-1.2f, 0.4f, 0), Vec3(1, 0.6f, 1.1f), Vec3(0.7f, 0.5f, -1.3f)})
        shape.Disc(at + offset, 0.65f, color, 4);
}

} // namespace art
