/*
 * Adds houses, castles, gates and the larger landmarks to a ShapeBuilder as groups of simple
 * solids. Tower, Spire, Battlements and Pennant are the shared parts, and whoever calls them has
 * to pass matching heights, since no part knows where another ends. Fronts look towards -z, and
 * doors and windows are mostly thin panels set 0.01 before the wall so that the two don't share a
 * plane. Symmetric details are written once and repeated with Mirrored or Around. The castle and
 * the bastion have walls and roofs in separate functions, whose heights must be changed together.
 */
#include "minigame/ui/models/buildings.h"

#include "minigame/ui/models/items.h"

namespace Emberfold::models {
namespace {

using namespace kit::world;

constexpr Color kMasonry = Color::Hex(0xd6d0e2);
constexpr Color kCave = Color::Hex(0x33243f);

// Spreads the blocks evenly and symmetrically about `base`, along x. The count is rounded so that
// the spacing stays near 0.75: a length of 2.9 gives 4 blocks, 0.725 apart, the first at x =
// -1.0875. A length that rounds to no blocks adds nothing.
void Battlements(ShapeBuilder& shape, Vec3 base, float length, float depth, Color color) {
    const int count = RoundToInt(length / 0.75f);
    for (int i = 0; i < count; ++i) {
        const float x = (static_cast<float>(i) + 0.5f) * length / static_cast<float>(count) - length / 2;
        shape.Box(base + Vec3(x, 0, 0), {0.42f, 0.32f, depth}, color);
    }
}

/// Without its roof, which sits at `height`.
void Tower(ShapeBuilder& shape, Vec3 base, float radius, float height) {
    // The rings lie in rising order only while `height` is above 0.85, because the shaft starts at
    // 0.4 and ends 0.45 below the top.
    shape
        .Lathe(base,
               {{radius * 1.08f, 0},
                {radius, 0.4f},
                {radius, height - 0.45f},
                {radius * 1.18f, height - 0.3f},
                {radius * 1.18f, height}},
               kMasonry)
        .Box(base + Vec3(0, height * 0.5f, -radius * 0.9f), {0.18f, 0.45f, 0.24f}, kIron);
}

// A cone 1.25 times as wide as `radius` covers the rim of a Tower of the same radius, which is
// 1.18 times as wide.
void Spire(ShapeBuilder& shape, Vec3 base, float radius, Color color) {
    shape.Cone(base, radius * 1.25f, radius * 2.4f, color);
}

// The pole is 1.1 tall, and the cloth is a triangle held at its top and at half its height.
void Pennant(ShapeBuilder& shape, Vec3 base, Color color) {
    shape.Beam(base, base + Vec3(0, 1.1f, 0), 0.07f, kTimber)
        .Sheet({base + Vec3(0, 1.1f, 0), base + Vec3(0.9f, 0.85f, 0), base + Vec3(0, 0.55f, -0.1f)}, color);
}

} // namespace

// The wall is 1.15 deep, so its front is at z = -0.575 and the door and window at -0.585 lie just
// before it. A change of depth has to move them too.
void Cottage(ShapeBuilder& shape, Color roof) {
    shape.BoxShadow({0.08f, 0.03f, 0}, {1.4f, 1.15f}, 0.35f)
        .Box({}, {1.4f, 1.1f, 1.15f}, kPlaster)
        .Taper({0, 1.1f, 0}, {1.66f, 0.8f, 1.36f}, {0.7f, 0.08f}, roof)
        .Box({0.42f, 1.4f, 0.1f}, {0.24f, 0.62f, 0.24f}, kBrick)
        .Panel({-0.3f, 0, -0.585f}, {0.36f, 0.68f}, kTimber)
        .Panel({0.3f, 0.36f, -0.585f}, {0.36f, 0.36f}, kGlass);
}

// The roof is turned by 90 degrees, so its 1.4 side runs along z and its end looks to the front.
// That end is at -0.7, and the attic window at -0.71 lies on it.
void Hut(ShapeBuilder& shape, Color roof) {
    shape.BoxShadow({0.08f, 0.03f, 0}, {1.25f, 1.25f}, 0.35f)
        .Box({}, {1.25f, 1, 1.25f}, kSand.Lighter(0.3f))
        .At({0, 1, 0}, 90, [&](ShapeBuilder& top) { top.Roof({}, {1.4f, 0.95f, 1.6f}, roof, kPlaster); })
        .Panel({0, 0, -0.635f}, {0.42f, 0.72f}, kTimber)
        .Panel({0, 1.15f, -0.71f}, {0.26f, 0.3f}, kGlass);
}

// The front is built in layers: wall at -0.6, door at -0.61, clock face at -0.62 and hands at
// -0.64. A disc lies flat by default, so the face is tipped upright first.
void ClockHouse(ShapeBuilder& shape, const Land&) {
    shape.BoxShadow({0.08f, 0.03f, 0}, {1.2f, 1.2f}, 0.35f)
        .Box({}, {1.2f, 1.7f, 1.2f}, kBrick.Lighter(0.25f))
        .Pyramid({0, 1.7f, 0}, {1.4f, 1, 1.4f}, kWheat)
        .Panel({0, 0, -0.61f}, {0.38f, 0.55f}, kTimber)
        .At({0, 1.05f, -0.62f}, Euler(-90, 0, 0), [](ShapeBuilder& face) { face.Disc({}, 0.38f, kSnow); })
        .Panel({0, 1.02f, -0.64f}, {0.07f, 0.32f}, kIron)
        .Panel({0.1f, 1, -0.64f}, {0.24f, 0.09f}, kIron);
}

// The wall is round, so the door is a box sunk partly into it, from z = -0.5 to -0.7, and not a
// flat panel.
void ScalesHouse(ShapeBuilder& shape, const Land&) {
    shape.Shadow({0.15f, 0.03f, 0}, {1, 0.95f})
        .Cylinder({}, 0.68f, 1.1f, kPlaster)
        .Box({0, 0, -0.6f}, {0.38f, 0.68f, 0.2f}, kTimber)
        .Lathe({0, 1.1f, 0}, {{0.82f, 0}, {0.55f, 0.4f}}, kTeal)
        .Cone({0, 1.45f, 0}, 0.64f, 0.75f, kTeal.Lighter(0.3f))
        .Sphere({0, 2.25f, 0}, 0.13f, kGold, 4);
}

// The body is centred at z = 0.2, which puts its front at -0.95, while the porch reaches out to
// -1.45. The windows and the door are set against these two planes.
void Mansion(ShapeBuilder& shape, const Land&) {
    shape.BoxShadow({0.1f, 0.03f, 0.2f}, {3.3f, 2.3f}, 0.45f)
        .Box({0, 0, 0.2f}, {3.3f, 1.9f, 2.3f}, kPlaster)
        .Taper({0, 1.9f, 0.2f}, {3.6f, 1, 2.6f}, {2.2f, 0.3f}, kTeal)
        .Box({0, 0, -1.1f}, {1.1f, 2.1f, 0.7f}, kSand)
        .At({0, 2.1f, -0.7f}, 90,
            [](ShapeBuilder& porch) { porch.Roof({}, {1.7f, 0.7f, 1.4f}, kTeal.Lighter(0.25f), kPlaster); })
        .Panel({0, 0, -1.46f}, {0.55f, 0.95f}, kTimber)
        .Mirrored([](ShapeBuilder& wing) {
            wing.Panel({1.1f, 0.3f, -0.96f}, {0.5f, 0.5f}, kGlass)
                .Panel({1.1f, 1.05f, -0.96f}, {0.5f, 0.5f}, kGlass)
                .Box({1.1f, 2.4f, 0.3f}, {0.3f, 0.8f, 0.3f}, kBrick);
        });
}

// Crystal starts 0.1 above its own origin. Scaled by 0.85 and placed at 1.6, its tip is at 1.685,
// just under the tower's top at 1.7.
void CrystalTower(ShapeBuilder& shape, const Land&) {
    Tower(shape.Shadow({0.15f, 0.03f, 0}, {1, 0.9f}), {}, 0.58f, 1.7f);
    shape.At({0, 1.6f, 0}, Quat(), Vec3(0.85f), Crystal);
}

// The walls lean in to a top 2.9 wide, so battlements at -1.3 with a depth of 0.3 end exactly at
// its edge, -1.45. The floor lies 0.02 above the top to stay visible.
void CrystalFort(ShapeBuilder& shape, const Land&) {
    shape.BoxShadow({0.1f, 0.03f, 0}, {3.2f, 3.2f}, 0.4f)
        .Taper({}, {3.2f, 1.5f, 3.2f}, {2.9f, 2.9f}, kMasonry)
        .Tile({0, 1.52f, 0}, {2.3f, 2.3f}, kDarkStone)
        .Box({0, 0, -1.5f}, {0.7f, 0.95f, 0.3f}, kIron)
        .Around({}, 4, [](ShapeBuilder& side) { Battlements(side, {0, 1.5f, -1.3f}, 2.9f, 0.3f, kMasonry); })
        .At({0, 1.3f, 0}, Quat(), Vec3(1.6f), Crystal);
}

void CastleWalls(ShapeBuilder& shape) {
    shape.BoxShadow({0.1f, 0.03f, 0}, {4.8f, 4.8f}, 0.6f)
        .Tile({0, 0.05f, 0}, {4.4f, 4.4f}, kPaving)
        .Around({}, 4, [](ShapeBuilder& side) {
            // Everything in here is one side of the castle, repeated by quarter turns. The wall's
            // front is at -2.4, with the gate 0.01 before it.
            side.Box({0, 0, -2.1f}, {4, 1.5f, 0.6f}, kMasonry.Darker(0.05f))
                .Panel({0, 0, -2.41f}, {0.9f, 1.1f}, kTimber);
            Battlements(side, {0, 1.5f, -2.25f}, 3, 0.3f, kMasonry);
            // Each side adds only the corner tower at its right end; the four turns fill all the
            // corners without doubles. The iron window belongs to the middle tower, whose faces
            // are at 0.95.
            side.Lathe({2.1f, 0, -2.1f}, {{0.7f, 0}, {0.62f, 1.9f}, {0.75f, 2.2f}}, kMasonry)
                .Panel({0, 2.1f, -0.96f}, {0.4f, 0.6f}, kIron);
        });
    shape.Box({}, {1.9f, 3.1f, 1.9f}, kMasonry.Lighter(0.2f));
}

// The spires start at 2.2 and the pyramid at 3.1, where the corner towers and the middle tower of
// CastleWalls end.
void CastleRoofs(ShapeBuilder& shape) {
    shape.Around({}, 4, [](ShapeBuilder& side) { Spire(side, {2.1f, 2.2f, -2.1f}, 0.66f, kSnow); })
        .Pyramid({0, 3.1f, 0}, {2.3f, 1.9f, 2.3f}, kSnow);
}

void BastionWalls(ShapeBuilder& shape) {
    shape.BoxShadow({0.1f, 0.03f, 0}, {5.2f, 5.2f}, 0.4f)
        .Taper({}, {5.4f, 0.35f, 5.4f}, {5.1f, 5.1f}, kStone)
        .Tile({0, 0.36f, 0}, {4.6f, 4.6f}, kPaving);
    shape.Lathe({0, 0.35f, 0}, {{1.45f, 0}, {1.2f, 0.6f}, {1.15f, 3}, {1.45f, 3.4f}}, kMasonry)
        .Around({}, 4, [](ShapeBuilder& side) {
            // A fire bowl on each corner: the pillar ends at 0.35 + 1 = 1.35, where the flame
            // begins.
            side.Cylinder({2.05f, 0.35f, -2.05f}, 0.45f, 1, kMasonry, 6)
                .Cone({2.05f, 1.35f, -2.05f}, 0.28f, 0.7f, kFire, 5);
            side.Dome({1.5f, 0.35f, -1.2f}, 0.5f, 0.45f, kGold, 6);
        });
}

void BastionRoofs(ShapeBuilder& shape) {
    Spire(shape, {0, 3.75f, 0}, 1.2f, kSnow);
}

// Hangs down from the origin, so it has to be placed by its upper edge. The lower points come
// slightly forward, towards -z.
void Banner(ShapeBuilder& shape) {
    shape.Sheet({{-0.4f, 0, 0}, {0.4f, 0, 0}, {0.4f, -1.1f, -0.05f}, {0, -1.5f, -0.07f}, {-0.4f, -1.1f, -0.05f}},
                kSnow);
}

// Six units long, the width of three cells. The two rows of battlements end flush with the faces
// of the wall at z = 0.65 and -0.65.
void Wall(ShapeBuilder& shape, float height) {
    shape.BoxShadow({0, 0.03f, 0}, {5.8f, 1.4f}, 0.4f)
        .Box({}, {6, 0.4f, 1.5f}, kStone)
        .Box({}, {6, height, 1.3f}, kMasonry)
        .Tile({0, height + 0.01f, 0}, {6, 0.7f}, kStone);
    for (const float z : {-0.5f, 0.5f}) Battlements(shape, {0, height, z}, 6, 0.3f, kMasonry.Lighter(0.2f));
    // These heights are fixed and don't follow `height`. The highest stone ends at 0.95 + 0.25 =
    // 1.2, so a lower wall would leave it sticking out.
    for (const Vec2& stone : {Vec2(-2.1f, 0.6f), Vec2(-0.6f, 0.95f), Vec2(0.7f, 0.55f), Vec2(2, 0.9f)})
        shape.Panel({stone, -0.66f}, {0.6f, 0.25f}, kStone);
}

// One half is described and then mirrored, so each tower, door leaf and plank below appears twice.
// The towers rise 0.7 above `height`, and the spires start there.
void Gatehouse(ShapeBuilder& shape, Color roof, float height, bool broken) {
    shape.Tile({0, 0.02f, 0}, {3.4f, 2}, kPaving).Mirrored([&](ShapeBuilder& side) {
        Tower(side.Shadow({2.2f, 0.04f, 0}, {1.3f, 1.2f}), {2.2f, 0, 0}, 0.8f, height + 0.7f);
        Spire(side, {2.2f, height + 0.7f, 0}, 0.82f, roof);
        if (broken) {
            side.At({1.4f, 0, 0}, Euler(0, 65, -8),
                    [&](ShapeBuilder& leaf) {
                        leaf.Box({-0.5f, 0, 0}, {1, height * 0.6f, 0.18f}, kTimber.Darker(0.25f));
                    })
                .At({0.5f, 0, -0.5f}, 30, [](ShapeBuilder& plank) { plank.Box({}, {0.9f, 0.12f, 0.28f}, kWood); });
            // Leaves only this half's lambda, so the whole door isn't added over the remains; the
            // check after it does the same for the beam above.
            return;
        }
        // Three planks of 0.47 at a spacing of 0.5 cover x from 0.025 to 1.495. With the mirrored
        // half that makes six, with even gaps of about 0.03 to 0.05.
        for (int plank = 0; plank < 3; ++plank) {
            side.Box({0.26f + 0.5f * static_cast<float>(plank), 0, -0.3f}, {0.47f, height - 0.3f, 0.3f},
                     plank % 2 ? kWood.Darker(0.2f) : kWood.Darker(0.1f));
        }
        for (const float share : {0.18f, 0.55f}) side.Panel({0.75f, height * share, -0.47f}, {1.45f, 0.2f}, kIron);
        side.Sphere({0.2f, height * 0.4f, -0.5f}, 0.12f, kGold, 4);
    });
    if (broken) return;
    // The beam fills the space from height - 0.3, where the planks end, to height + 0.2, where the
    // battlements start.
    Battlements(shape.Box({0, height - 0.3f, 0}, {3.2f, 0.5f, 0.9f}, kMasonry), {0, height + 0.2f, -0.3f}, 2.8f, 0.3f,
                kMasonry.Lighter(0.2f));
}

void Keep(ShapeBuilder& shape) {
    shape.Tile({0, 0.02f, -2.6f}, {2.4f, 4}, kPaving)
        .BoxShadow({0.2f, 0.03f, 0.8f}, {6, 3}, 0.9f)
        .Box({0, 0, 0.8f}, {6, 3.2f, 3}, kMasonry.Lighter(0.25f))
        .Tile({0, 3.21f, 0.8f}, {5.4f, 2.4f}, kStone)
        .Panel({0, 0, -0.71f}, {1.3f, 1.9f}, kCave);
    Battlements(shape, {0, 3.2f, -0.55f}, 5, 0.3f, kMasonry);
    // The middle tower stands on the body's roof at 3.2 and is 2.6 tall, which puts its spire at
    // 5.8. The spire's tip is at 8.32, so the pennant at 8.1 has its foot hidden inside it.
    Tower(shape, {0, 3.2f, 1.3f}, 1, 2.6f);
    Spire(shape, {0, 5.8f, 1.3f}, 1.05f, kPink);
    Pennant(shape, {0, 8.1f, 1.3f}, kGold);
    shape.Mirrored([](ShapeBuilder& side) {
        Tower(side, {3.2f, 0, 0}, 0.85f, 4.4f);
        Spire(side, {3.2f, 4.4f, 0}, 0.88f, kRed);
        side.Panel({1.5f, 1.6f, -0.71f}, {0.5f, 0.9f}, kGlass);
    });
}

// The larger sphere sits behind the smaller one, so it frames the face as hair and leaves the
// front free for the eyes.
void Princess(ShapeBuilder& shape) {
    shape.Lathe({}, {{0.46f, 0}, {0.32f, 0.4f}, {0.13f, 0.7f}, {0.18f, 0.92f}}, kPink)
        .Sphere({0, 1.14f, 0.1f}, {0.3f, 0.34f, 0.26f}, kWheat)
        .Sphere({0, 1.14f, -0.06f}, 0.24f, Color::Hex(0xffd9b8))
        .Lathe({0, 1.38f, 0.06f}, {{0.13f, 0}, {0.2f, 0.2f}}, kGold, 5)
        .Mirrored([](ShapeBuilder& side) {
            side.Beam({0.15f, 0.85f, 0}, {0.45f, 1.05f, -0.1f}, 0.1f, kPink)
                .Sphere({0.09f, 1.22f, -0.26f}, 0.035f, kIron, 4);
        });
}

// The rock's last two rings share the height 3.7 and so form a flat rim, whose opening the fire
// disc fills. Rock and discs all have 7 sides so that their edges line up.
void Den(ShapeBuilder& shape, const Land& land) {
    const Color rock = Lerp(kDarkStone, land.soil, 0.35f);
    shape.Shadow({0.2f, 0.03f, 0.3f}, {3.2f, 3})
        .Lathe({0, 0, 0.6f}, {{2.5f, 0}, {2.05f, 1.4f}, {1.2f, 3}, {0.9f, 3.7f}, {0.7f, 3.7f}}, rock, 7)
        .Disc({0, 3.72f, 0.6f}, 0.7f, kFire, 7)
        .Disc({0, 3.74f, 0.6f}, 0.38f, kGold, 7)
        .Sphere({0, 1.35f, -1.05f}, {0.85f, 0.95f, 0.6f}, kCave, 8)
        .Mirrored([&](ShapeBuilder& side) {
            side.Lathe({1.95f, 0, -0.3f}, {{0.85f, 0}, {0.55f, 1.3f}, {0, 2.3f}}, rock.Lighter(0.15f), 5)
                .Sphere({0.26f, 1.85f, -1.5f}, {0.13f, 0.09f, 0.06f}, kGold, 4)
                .Dome({1.1f, 0, -1.9f}, 0.75f, 0.7f, kGold, 7);
        });
    // Outside the mirrored part, so only one of the two side peaks carries a flag.
    Pennant(shape, {1.95f, 2.1f, -0.3f}, kRed);
}

// The nine branches are 40 degrees apart and longer than their share of the circle, so they
// overlap and look woven.
void Nest(ShapeBuilder& shape, const Land&) {
    shape.Shadow({0.1f, 0.03f, 0}, {1.25f, 1.1f})
        .Lathe({}, {{0.7f, 0}, {1, 0.35f}, {0.9f, 0.55f}}, kTimber.Lighter(0.1f), 9)
        .Disc({0, 0.56f, 0}, 0.72f, kWheat, 9)
        .Around({}, 9,
                [](ShapeBuilder& side) { side.Beam({-0.55f, 0.45f, -0.8f}, {0.5f, 0.65f, -0.88f}, 0.17f, kWood); })
        .Around({}, 3, [](ShapeBuilder& side) {
            side.At({0, 0.45f, 0.3f}, Quat(), Vec3(0.55f), [](ShapeBuilder& egg) { Egg(egg, kPlaster, kFire); });
        });
}

// The princess stands at 1.5, the tower's top, scaled by 1.15. This brings her hand to about x =
// 0.52, y = 2.71, and the staff is placed to pass beside it; a new scale means moving the staff.
void SpellTower(ShapeBuilder& shape, const Land& land) {
    Tower(shape.Shadow({0.15f, 0.03f, 0}, {1.1f, 1}), {}, 0.68f, 1.5f);
    shape.Disc({0, 1.52f, 0}, 0.66f, kPurple, 8)
        .At({0, 1.5f, 0}, Quat(), Vec3(1.15f), Princess)
        .Beam({0.52f, 2.3f, -0.12f}, {0.66f, 3.1f, -0.12f}, 0.06f, kTimber)
        .Sphere({0.67f, 3.2f, -0.12f}, 0.18f, land.blossom, 4);
}

} // namespace Emberfold::models
