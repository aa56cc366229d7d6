/*
 * Adds the island and the natural pieces on it to a ShapeBuilder, coloured from the Land of a
 * biome. Island lays out the sea, cliffs, cells and border trees from the board's corner, while
 * the other pieces are built around their own origin. Rock is the stone that the boulders, ridges,
 * pond and islets share. Random details are seeded from the size of the piece, so pieces of one
 * size look alike, and an added or removed random draw changes all the details after it.
 */
#include "minigame/ui/models/scenery.h"

namespace Emberfold::models {
namespace {

using namespace kit::world;

// The values are matched to the fields by position, so their order must follow the declaration of
// Land.
const Land kEmerald{BiomeType::Emerald, kGrass, Color::Hex(0x9cd877),  kSoil, Color::Hex(0x6cb8e0), kLeaf, kPine,
                    kBlossom,           kStone, {kRed, kBlue, kOrange}};
const Land kAmethyst{BiomeType::Amethyst,  Color::Hex(0xb9a2e6),   Color::Hex(0xc4aff0), Color::Hex(0x74589e),
                     Color::Hex(0x414a94), Color::Hex(0xf08fc4),   Color::Hex(0x7654c4), Color::Hex(0x7df0e0),
                     Color::Hex(0xa3a9d1), {kTeal, kOrange, kBlue}};

// Five-sided, widest at about a third of its height and closed to a point. `yaw` keeps
// neighbouring rocks from looking like copies.
void Rock(ShapeBuilder& shape, Vec3 base, float radius, float height, float yaw, Color color) {
    shape.At(base, yaw, [&](ShapeBuilder& rock) {
        rock.Lathe({}, {{radius * 0.9f, 0}, {radius, height * 0.35f}, {radius * 0.55f, height * 0.85f}, {0, height}},
                   color, 5);
    });
}

/// A flower among the greens, a crystal among the violets.
void Trinket(ShapeBuilder& shape, const Land& land, Vec3 at) {
    if (land.biome == BiomeType::Emerald) {
        shape.Disc(at + Vec3(0, 0.03f, 0), 0.11f, kSnow, 5).Disc(at + Vec3(0, 0.05f, 0), 0.05f, kGold, 4);
    } else {
        shape.Cone(at, 0.09f, 0.3f, land.blossom, 4);
    }
}

} // namespace

// Any biome other than Amethyst gets the emerald land. The reference is to a constant of this
// file, so it may be kept.
const Land& Land::Of(BiomeType biome) {
    return biome == BiomeType::Amethyst ? kAmethyst : kEmerald;
}

// A cell is two units wide, and the ground goes on for 9 units past the last row. For 9 by 12
// cells the size is 18 by 24, the length 33 and the middle (9, 0, 16.5).
void Island(ShapeBuilder& shape, const Land& land, Vec2i cells) {
    constexpr float kKeepGround = 9, kCliff = 1.5f;
    const Vec2 size = Vec2(cells) * 2.f;
    const float length = size.y + kKeepGround;
    const Vec3 middle(size.x / 2, 0, length / 2);
    Random random(static_cast<uint64_t>(cells.y));

    // The layers stack upwards: a shallow rim at -1.5, soil up to -0.3, and a grass slab that ends
    // at -0.02, so the cell tiles at 0 lie clear above it.
    shape.Tile(middle - Vec3(0, kCliff, 0), {size.x + 1, length + 1.4f}, land.sea.Lighter(0.35f))
        .Box(middle - Vec3(0, kCliff, 0), {size.x, kCliff - 0.3f, length}, land.soil)
        .Box(middle - Vec3(0, 0.32f, 0), {size.x + 0.2f, 0.3f, length + 0.2f}, land.grass.Darker(0.08f));
    for (int x = 0; x < cells.x; ++x) {
        for (int y = 0; y < cells.y; ++y) {
            const Vec3 center(2 * x + 1, 0, 2 * y + 1);
            shape.Tile(center, {2, 2}, (x + y) % 2 ? land.grass : land.meadow);
            // About one cell in five gets a trinket. The offset of at most 0.8 keeps it within its
            // own cell, which reaches 1 from the centre.
            if (random.Value() < 0.22f)
                Trinket(shape, land, center + Vec3(random.Range(-0.8f, 0.8f), 0, random.Range(-0.8f, 0.8f)));
        }
    }

    // Two columns of pines on either side leave the middle of the extra ground open. They start 2
    // units past the board and stop before the end, which gives three in each column, at 2, 4.6
    // and 7.2.
    for (const float side : {1.3f, 3.1f, size.x - 3.1f, size.x - 1.3f}) {
        for (float z = size.y + 2; z < length - 0.5f; z += 2.6f) {
            shape.At({side + random.Range(-0.3f, 0.3f), 0, z + random.Range(-0.5f, 0.5f)},
                     [&](ShapeBuilder& spot) { Pine(spot, land); });
        }
    }
    // Short strips of lighter water at random places, reaching well past the island on all sides.
    // They lie 0.05 below the foot of the cliffs.
    for (float z = -24; z < length + 24; z += 0.6f) {
        shape.Tile({random.Range(-14.f, size.x + 14), -kCliff - 0.05f, z}, {random.Range(0.8f, 2.4f), 0.14f},
                   land.sea.Lighter(0.25f));
    }
    for (const Vec3& islet :
         {Vec3(2.5f, -kCliff, -4), Vec3(size.x - 2, -kCliff, -6.5f), Vec3(size.x - 4, -kCliff, length + 4)}) {
        shape.Disc(islet, 1.3f, land.sea.Lighter(0.35f));
        // The angle comes from the islet's own position, so the three rocks are turned differently
        // without another random draw.
        Rock(shape, islet, 0.8f, 1, islet.z * 30, land.rock);
        Rock(shape, islet + Vec3(0.7f, 0, -0.4f), 0.4f, 0.5f, 10, land.rock.Darker(0.1f));
    }
}

// Each cone starts below the tip of the one under it (0.4 to 1.6, then from 1.05, then from 1.7),
// so no gap shows the trunk.
void Pine(ShapeBuilder& shape, const Land& land) {
    shape.Shadow({0.2f, 0.03f, 0}, {1, 0.85f})
        .Cylinder({}, 0.16f, 0.5f, kTimber, 5)
        .Cone({0, 0.4f, 0}, 0.85f, 1.2f, land.pine, 6)
        .Cone({0, 1.05f, 0}, 0.64f, 1.1f, land.pine.Lighter(0.08f), 6)
        .Cone({0, 1.7f, 0}, 0.42f, 0.95f, land.pine.Lighter(0.16f), 6);
}

void PinePair(ShapeBuilder& shape, const Land& land) {
    const auto pine = [&](ShapeBuilder& spot) { Pine(spot, land); };
    // The pines stand 1.7 apart along z. A taller scale for one and a turn for the other make the
    // pair look less uniform.
    shape.At({0.12f, 0, 0.85f}, Quat(), Vec3(1.1f, 1.3f, 1.1f), pine).At({-0.12f, 0, -0.85f}, 25, pine);
}

void Oak(ShapeBuilder& shape, const Land& land) {
    shape.Shadow({0.3f, 0.03f, 0}, {2, 1.7f})
        .Lathe({0, 0, -0.4f}, {{0.6f, 0}, {0.34f, 0.4f}, {0.3f, 1.8f}}, kTimber, 6)
        .Sphere({-0.8f, 1.9f, -0.2f}, 0.95f, land.leaf.Darker(0.06f))
        .Sphere({0.85f, 1.9f, -0.1f}, 0.95f, land.leaf)
        .Sphere({0, 2.5f, 0.1f}, 1.2f, land.leaf.Lighter(0.1f), 7);
}

void Bush(ShapeBuilder& shape, const Land& land) {
    shape.Shadow({0.1f, 0.03f, 0}, {0.95f, 0.75f})
        .Sphere({-0.3f, 0.4f, 0.1f}, 0.55f, land.leaf)
        .Sphere({0.38f, 0.32f, -0.1f}, 0.45f, land.leaf.Lighter(0.12f));
}

void BerryBush(ShapeBuilder& shape, const Land& land) {
    // Five berries run around the dome, and a sixth on top hides its tip.
    shape.Shadow({0.1f, 0.03f, 0}, {0.9f, 0.75f})
        .Dome({}, 0.72f, 0.9f, land.pine.Lighter(0.12f), 7)
        .Around({}, 5, [&](ShapeBuilder& side) { side.Sphere({0, 0.62f, -0.5f}, 0.13f, land.blossom, 4); })
        .Sphere({0, 0.92f, 0}, 0.13f, land.blossom, 4);
}

void Boulder(ShapeBuilder& shape, const Land& land) {
    Rock(shape.Shadow({0.15f, 0.03f, 0}, {1, 0.85f}), {}, 0.8f, 1.2f, 15, land.rock);
}

void Stones(ShapeBuilder& shape, const Land& land) {
    shape.Shadow({0.1f, 0.03f, 0}, {1, 0.8f});
    Rock(shape, {-0.25f, 0, 0.2f}, 0.55f, 1, 40, land.rock);
    Rock(shape, {0.45f, 0, -0.1f}, 0.4f, 0.6f, 0, land.rock.Lighter(0.15f));
    Rock(shape, {-0.2f, 0, -0.5f}, 0.28f, 0.4f, 20, land.rock.Darker(0.08f));
}

void Outcrop(ShapeBuilder& shape, const Land& land, Vec2i cells) {
    // The cell count serves as the half size, because a cell is two units wide: 2 by 3 cells cover
    // 4 by 6 units, which is 2 and 3 from the centre.
    const Vec2 half(cells);
    const float bulk = std::min(half.x, half.y);
    // The factor 7 tells a shape from its turned twin: 2 by 3 gives 17, and 3 by 2 gives 23.
    Random random(static_cast<uint64_t>(cells.x * 7 + cells.y));
    shape.Shadow({0.2f, 0.03f, 0}, half * 1.1f);
    shape.At({}, Quat(), {half.x, bulk, half.y},
             [&](ShapeBuilder& core) { Rock(core, {}, 0.72f, 1.15f, 10, land.rock); });
    for (const Vec2& corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
        // Moves the corner rocks inwards as they grow. With 2 by 3 cells, bulk is 2, the inset
        // 0.79 and the radius 0.66, so a rock at x = 1.21 reaches 1.87 and stays within the edge
        // at 2.
        const Vec2 at = corner * (half - 0.35f - bulk * 0.22f);
        Rock(shape, {at.x, 0, at.y}, 0.3f + bulk * 0.18f, bulk * random.Range(0.4f, 0.7f), random.Range(0.f, 70.f),
             land.rock.Lighter(random.Range(0.f, 0.2f)));
    }
}

void Ridge(ShapeBuilder& shape, const Land& land, int length) {
    const Color cliff = Lerp(kIron, land.rock, 0.3f);
    Random random(static_cast<uint64_t>(length));
    for (int i = 0; i < length; ++i) {
        // Centres the row on the origin: a length of 3 puts the segments at z = -2, 0 and 2.
        const Vec3 base(0, 0, 2 * i + 1 - length);
        const float height = random.Range(1.3f, 2.1f);
        shape.Taper(base, {1.95f, height, 2}, {1.3f, 1.4f}, cliff)
            .Taper(base + Vec3(0, height, 0), {1.3f, 0.14f, 1.4f}, {1.1f, 1.2f}, land.grass.Darker(0.12f));
        // The yaw is taken from the random height, so the rock on each segment is turned
        // differently.
        Rock(shape, base + Vec3(random.Range(-0.2f, 0.2f), height, 0), 0.38f, 0.7f, height * 90, cliff.Lighter(0.15f));
    }
}

void Pond(ShapeBuilder& shape, const Land& land) {
    // The stretch along z makes the round pond an oval about 5.8 by 7.9. Pads, reeds and rocks are
    // added outside of it, so they keep their shape and use unstretched positions.
    shape.At({}, Quat(), {1, 1, 1.36f}, [&](ShapeBuilder& oval) {
        oval.Cylinder({}, 2.9f, 0.06f, kSand, 11)
            .Disc({0, 0.08f, 0}, 2.55f, kWater, 11)
            .Disc({0.1f, 0.1f, 0.1f}, 1.7f, kWater.Darker(0.08f), 9);
    });
    for (const Vec3& pad : {Vec3(-1, 0.13f, -1.4f), Vec3(0.9f, 0.13f, 0.6f), Vec3(-0.5f, 0.13f, 1.7f)}) {
        shape.Disc(pad, 0.42f, kLeaf, 7).Sphere(pad + Vec3(0, 0.1f, 0), 0.15f, kBlossom, 4);
    }
    for (const Vec3& reed :
         {Vec3(1.9f, 0, -2), Vec3(2.2f, 0, -1.6f), Vec3(1.6f, 0, -2.4f), Vec3(-2.1f, 0, 1.6f), Vec3(-1.8f, 0, 2.1f)}) {
        shape.Cone(reed, 0.09f, 1.1f, land.pine, 4).Cylinder(reed + Vec3(0, 0.8f, 0), 0.08f, 0.32f, kTimber, 4);
    }
    Rock(shape, {-2.3f, 0, -3}, 0.5f, 0.6f, 0, land.rock);
    Rock(shape, {2.2f, 0, 3.1f}, 0.6f, 0.8f, 30, land.rock);
}

void Farm(ShapeBuilder& shape, const Land& land) {
    shape.Box({}, {5.6f, 0.1f, 7.6f}, kDarkSoil.Lighter(0.15f));
    // Gives five rows, from -3.2 to 0.6; the next would be at 1.55, past the limit that keeps the
    // back free for the haystack and the mill.
    for (float z = -3.2f; z < 1; z += 0.95f) shape.Taper({0, 0.1f, z}, {5, 0.45f, 0.65f}, {4.9f, 0.3f}, kWheat);
    shape.Dome({-1.6f, 0.1f, 2.4f}, 0.75f, 1.1f, kWheat.Darker(0.06f))
        .Lathe({1, 0.1f, 2.5f}, {{1, 0}, {0.7f, 2.4f}}, kPlaster, 6)
        .Cone({1, 2.5f, 2.5f}, 0.9f, 1, land.roofs[0], 6);
    for (const float turn : {25.f, 115.f, 205.f, 295.f}) {
        // Each sail is first turned about z and then the whole wheel is leaned by 20 degrees, so
        // all four stay in one plane. The other order would lean each sail by itself.
        shape.At({1, 2.2f, 1.5f}, Euler(20, 0, 0) * Euler(0, 0, turn), [](ShapeBuilder& sail) {
            sail.Beam({}, {0, 1.6f, 0}, 0.1f, kTimber).Panel({0.25f, 0.4f, 0}, {0.45f, 1.2f}, kSnow);
        });
    }
}

void Signpost(ShapeBuilder& shape, const Land&) {
    shape.Shadow({0.1f, 0.03f, 0}, {0.7f, 0.5f})
        .Cylinder({}, 0.1f, 1.2f, kTimber, 5)
        .At({0, 0.8f, -0.25f}, Euler(30, 0, 0), [](ShapeBuilder& board) {
            // The sheet lies 0.01 before the board, and the marks another 0.01 before the sheet.
            // They form a trail of four dark steps that leads to a red goal.
            board.Box({}, {1.4f, 1.05f, 0.1f}, kWood).Panel({0, 0.1f, -0.06f}, {1.2f, 0.85f}, kPlaster);
            for (const Vec2& step : {Vec2(-0.42f, 0.2f), Vec2(-0.2f, 0.34f), Vec2(0.04f, 0.3f), Vec2(0.2f, 0.48f)})
                board.Panel({step, -0.07f}, {0.1f, 0.1f}, kTimber);
            board.Panel({0.4f, 0.62f, -0.07f}, {0.2f, 0.2f}, kRed);
        });
}

} // namespace Emberfold::models
