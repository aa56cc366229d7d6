/*
 * Models the buildings of the region in code from boxes, roofs, lathes and other simple shapes,
 * with fronts towards negative z. A public function passes a drawing to AddBuilding, which places
 * it on the plot as one mesh, and may then add separate parts for what moves: wheels that turn and
 * smoke that rises. Those parts skip the plot drawing, so their helpers add kPlotHeight. A growing
 * size that body and parts both need, such as a chimney's top, is worked out before the drawing.
 * Levels add or swap details at fixed thresholds and stretch towers a little at a time.
 */
#include "region_view/art/building_models.h"

#include "engine/animation/animation_player.h"
#include "region_view/art/props.h"
#include "region_view/effects/templates.h"

namespace art {
namespace {

/// Levels beyond this look the same.
constexpr int kTopLevel = 6;

void AddBuilding(SceneObject& root, std::string_view name, int level, Color surface, const Shape::Drawing& draw) {
    // The mesh key holds just the name and the capped level: levels 6 and 9 both ask for
    // region/farm/6. Whatever else a drawing depended on would be missing from the key.
    kit::AddModel(root, kit::SharedMesh(Format("region/{0}/{1}", name, std::min(level, kTopLevel)),
                                        [&](Shape& shape) { OnPlot(shape, surface, draw); }));
}

/// A part that turns about the z axis: drawn flat, about the vertical, and stood upright here.
void AddWheel(SceneObject& root, std::string_view name, Vec3 hub, float secondsPerTurn, const Shape::Drawing& draw) {
    // No level in this key, so the drawing must be the same at every level; only the hub may move,
    // as it does for the gear and the sails.
    const auto mesh = kit::SharedMesh(Format("region/{0}", name), [&](Shape& shape) { Upright(shape, {}, draw); });
    auto& wheel = kit::AddModel(root, mesh, hub + Vec3(0, kPlotHeight, 0)).Node();
    // Linear easing keeps the speed even across the end of the loop; an eased turn would slow down
    // once each round.
    wheel.Add<engine::AnimationPlayer>(
        engine::AnimationClip(secondsPerTurn).Turn(wheel, {}, {0, 0, -360}, Curve::Linear()).Loop());
}

void AddSmoke(SceneObject& root, Vec3 mouth, Color color = kSnow) {
    auto& smoke = AddPuffs(root, mouth + Vec3(0, kPlotHeight, 0), {color});
    smoke._rate = 1.6f;
    smoke._spread = 14;
    smoke._direction = {0.3f, 1, 0};
    smoke._speed = {3, 4};
    smoke._lifetime = {2.2f, 2.8f};
    smoke._size = {2.4f, 3.6f};
    // Puffs leave at 0.3 of their size, are full at 0.6 of their life and shrink to nothing by the
    // end, so none vanishes at full size.
    smoke._sizeOverLife = {{0, 0.3f}, {0.6f, 1}, {1, 0}};
    smoke._playOnEnable = true;
    smoke.Play();
}

/// Most buildings gain a storey at level 3 and another at level 5.
float WallHeight(int level) {
    // Each comparison counts as 0 or 1, so levels 1, 3 and 5 give one, two and three storeys.
    // Callers shift the level to shift these steps, and a level of 0 or less still gives one
    // storey.
    return kStorey * static_cast<float>(1 + (level >= 3) + (level >= 5)) + 0.6f;
}

/// How much a tower has grown by this level.
float Growth(int level, float perLevel) {
    // Nothing at level 1: with 1.3 per level, level 2 adds 1.3 and level 6 adds 6.5, which is also
    // the limit.
    return perLevel * static_cast<float>(std::min(level, kTopLevel) - 1);
}

void ClockTower(Shape& shape, Vec3 at, float height, bool gilded) {
    const Vec3 top = at + Vec3(0, height, 0);
    shape.Box(at, {5.6f, height, 5.6f}, kPlaster).Box(top, {6.8f, 0.7f, 6.8f}, kSnow);
    // One clock face is drawn and repeated on four sides. At 2.85 from the axis it stands just
    // clear of the shaft, whose half width is 2.8.
    shape.Around(top - Vec3(0, 2.7f, 0), 4, [](Shape& side) {
        Upright(side, {0, 0, -2.85f}, [](Shape& clock) {
            // Heights in this flat drawing become distance from the wall, so dial and hands sit
            // 0.05 apart in front of the rim to stay visible.
            clock.Disc({}, 2.1f, kGold).Disc({0, 0.05f, 0}, 1.7f, kSnow);
            clock.Tile({0, 0.1f, 0.55f}, {0.35f, 1.4f}, kIron).Tile({0.4f, 0.1f, 0}, {1.1f, 0.35f}, kIron);
        });
    });
    if (gilded) {
        shape.Lathe(top, {{2.8f, 0.7f}, {3.5f, 2.6f}, {2.4f, 4.8f}, {0.5f, 6.2f}, {0, 8}}, kGold);
    } else {
        shape.Pyramid(top + Vec3(0, 0.7f, 0), {6.4f, 6.8f, 6.4f}, kBlue);
    }
    Flag(shape, top + Vec3(0, 7, 0), 4, kRed);
}

void Cow(Shape& shape, Vec3 at, float yaw) {
    shape.At(at, yaw, [](Shape& cow) {
        cow.Box({0, 1, 0}, {2.2f, 2, 4}, kSnow).Box({0.3f, 1.7f, 0.6f}, {1.8f, 1.4f, 1.5f}, kIron);
        cow.Box({0, 0, -1.3f}, {1.9f, 1, 0.7f}, kSnow).Box({0, 0, 1.4f}, {1.9f, 1, 0.7f}, kSnow);
        cow.Box({0, 2.1f, -2.5f}, {1.6f, 1.5f, 1.5f}, kIron).Box({0, 2.1f, -3.4f}, {1.3f, 0.8f, 0.5f}, kBlossom);
    });
}

/// Half a tube along z, with ribs.
void GlassVault(Shape& shape, Vec3 at, float radius, float length) {
    const Color glass = Color::Hex(0x9fe6dc);
    shape.BoxShadow(at + Vec3(0, 0.06f, 0), {radius * 2, length}, 2.2f)
        .Box(at, {radius * 2 + 0.4f, 1.8f, length + 0.4f}, kBrick);
    const auto arch = [&](float z, float size, float depth, Color color) {
        std::vector<Vec2> outline;
        // Six points from 180 down to 0 degrees in steps of 36 make a half circle of five flat
        // panes, stretched by 1.35 in height.
        for (int i = 0; i <= 5; ++i)
            outline.push_back(Vec2(Euler(0, 0, 180 - 36.f * static_cast<float>(i)) * engine::kRight) * Vec2(1, 1.35f) *
                              size);
        // Upright turns the prism's height towards negative z, so starting half a depth behind z
        // centres the arch on it.
        Upright(shape, at + Vec3(0, 1.8f, z + depth / 2), [&](Shape& tube) { tube.Prism({}, outline, depth, color); });
    };
    arch(0, radius, length, glass);
    // Ribs are 0.25 larger than the glass so that they stand out. At 0.47 of the length the end
    // ones stay within the vault: they reach 7.52 + 0.25 = 7.77 of 8 for a length of 16.
    for (const float share : {-0.47f, -0.16f, 0.16f, 0.47f}) arch(length * share, radius + 0.25f, 0.5f, kSnow);
    Door(shape, at + Vec3(0, 0, -length / 2 - 0.25f), {2.4f, 4.4f}, kTeal);
}

void Tarmac(Shape& shape, Color lines) {
    // The lines are 7.8 apart, so the three bays have their middles at x = -7.8, 0 and 7.8, as
    // ParkingBays gives them; both must change together.
    for (const float x : {-11.7f, -3.9f, 3.9f, 11.7f}) shape.Tile({x, 0.05f, -4}, {0.45f, 15}, lines);
    shape.Tile({0, 0.05f, 3.5f}, {23.8f, 0.45f}, lines);
}

} // namespace

void Townhall(SceneObject& root, int level) {
    AddBuilding(root, "townhall", level, kPaving, [level](Shape& shape) {
        // One level ahead of WallHeight's own steps: the second storey comes at level 2 and the
        // third at level 4.
        const float height = WallHeight(level + 1) + 1;
        Walls(shape, {0, 0, 3}, {18, height, 11}, kPlaster, kRed);
        HipRoof(shape, {0, height, 3}, {18, 4.6f, 11}, kBlue);
        ClockTower(shape, {0, height, 3}, 9.5f + Growth(level, 0.4f), level >= 5);

        shape.Box({0, 0, -5}, {9.6f, 0.4f, 6}, kStone)
            .Box({0, 0.4f, -4.4f}, {8.4f, 0.4f, 4}, kSnow)
            .Tile({0, 0.06f, -10}, {3.4f, 4.6f}, kRed);
        GableRoof(shape, {0, 5.4f, -3.8f}, {7.6f, 2.4f, 4.4f}, kBlue, kSnow, true);
        shape.Mirrored([&](Shape& half) {
            half.Cylinder({3, 0.8f, -5.4f}, 0.6f, 4.6f, kSnow, 6).Tile({8.4f, 0.05f, -8.4f}, {6.6f, 6.6f}, kGrass);
            level >= 3 ? Tree(half, {8.8f, 0, -8.6f}, 7, kBlossom) : Bush(half, {8.8f, 0, -8.6f}, 2.1f);
            if (level >= 2) Lamp(half, {3.6f, 0, -10.6f});
            // Leaves only this half's drawing; the corner turrets below start at level 4.
            if (level < 4) return;
            half.Cylinder({9.2f, 0, -2.2f}, 2.5f, height + 1.5f, kPlaster)
                .Cone({9.2f, height + 1.5f, -2.2f}, 3.3f, 5.5f, level >= 6 ? kGold : kBlue);
        });
    });
}

void Sawmill(SceneObject& root, int level) {
    AddBuilding(root, "sawmill", level, kSand, [level](Shape& shape) {
        const float height = WallHeight(level);
        Walls(shape, {4.5f, 0, 5}, {11, height, 11}, kWood);
        GableRoof(shape, {4.5f, height, 5}, {11, 5, 11}, kPine, kTimber, true);
        Window(shape, {4.5f, height + 0.8f, -0.5f}, {1.6f, 1.6f});

        shape.BoxShadow({1, 0.06f, -7}, {17, 3}, 1.6f).Box({1, 0, -7}, {17, 2.2f, 3.4f}, kTimber);
        shape.At({-4, 2.2f, -7}, 90, [](Shape& bench) { Log(bench, {}, 8, 1.4f); })
            .Box({7.4f, 2.2f, -7}, {4, 0.7f, 2.6f}, kSand.Lighter(0.3f));
        // Two rows up to level 2 and three from level 3 on, with row < 3 as the cap. Rows hold 3,
        // 2 and 1 logs, each row shifted by 1.3, half the spacing, so that logs lie in the gaps of
        // the row below.
        for (int row = 0; row < 2 + level / 3 && row < 3; ++row) {
            for (int i = 0; i < 3 - row; ++i)
                Log(shape,
                    {-9.6f + 2.6f * static_cast<float>(i) + 1.3f * static_cast<float>(row),
                     2.1f * static_cast<float>(row), 1},
                    8, 1.35f);
        }
        if (level >= 2) Pine(shape, {-8, 0, 9}, 11, kPine);
        if (level >= 4) Crate(shape, {10, 0, -10.6f});
        if (level >= 6) Flag(shape, {4.5f, height + 5.5f, 0}, 4, kGold);
    });
    AddWheel(root, "saw", {2.4f, 3, -7}, 1.6f, [](Shape& saw) {
        saw.Cylinder({0, -0.15f, 0}, 3.1f, 0.3f, kSteel, 10).Cylinder({0, -0.4f, 0}, 0.8f, 0.8f, kRed, 6);
        saw.Around({}, 10,
                   [](Shape& tooth) { tooth.Sheet({{-0.9f, 0, 2.8f}, {0.8f, 0, 4.1f}, {0.9f, 0, 2.8f}}, kSnow); });
    });
}

void Quarry(SceneObject& root, int level) {
    AddBuilding(root, "quarry", level, kStone.Lighter(0.45f), [level](Shape& shape) {
        // Both grow from level 1: step from 3.4 to 5.15 and mast from 14 to 20.5 at level 6. The
        // hill is three steps high, so it gains three times as much.
        const float step = 3.4f + Growth(level, 0.35f), mast = 14 + Growth(level, 1.3f);
        shape.BoxShadow({3.5f, 0.06f, 4.5f}, {16, 14}, 2.4f)
            .Taper({3.5f, 0, 4.5f}, {17, step, 15}, {15.4f, 13.4f}, kDarkStone);
        shape.Taper({5, step, 6}, {12.4f, step, 10.4f}, {11, 9}, kStone)
            .Taper({6.4f, 2 * step, 7.2f}, {8, step, 6.6f}, {5, 4.4f}, kStone.Lighter(0.25f));
        shape.Box({4, 0, -3}, {5, 4, 1.6f}, kTimber).Panel({4, 0, -3.85f}, {3.4f, 3.2f}, kIron.Darker(0.4f));
        for (const float x : {3.1f, 4.9f}) shape.Tile({x, 0.08f, -8}, {0.35f, 8.4f}, kIron);
        shape.Taper({4, 0.5f, -8.4f}, {2.4f, 1.9f, 3.2f}, {3.2f, 4}, kRed);
        Rock(shape, {4, 2.2f, -8.4f}, 1.4f);

        const Vec3 top(-8.6f, mast, 2), tip(-5, mast + 1, -8);
        shape.Box({-8.6f, 0, 2}, {4, 1.4f, 4}, kIron).Box({-8.6f, 0, 2}, {1.4f, mast + 2.4f, 1.4f}, kOrange);
        shape.Beam(top + (top - tip) * 0.35f, tip, 1.1f, kOrange)
            .Box(top + (top - tip) * 0.3f - Vec3(0, 1.6f, 0), Vec3(2.2f), kIron);
        // The stone hangs at a fixed height and the rope ends at 8, inside its top at 8.2, so a
        // taller mast only lengthens the rope.
        shape.Beam(top + Vec3(0, 2.4f, 0), tip, 0.25f, kIron)
            .Beam(tip, {tip.x, 8, tip.z}, 0.25f, kIron)
            .Box({tip.x, 5.4f, tip.z}, Vec3(2.8f), kStone);
        shape.Shadow({tip.x, 0.06f, tip.z}, Vec2(2.4f));
        // One block for each level up to six, in this order. The fourth sits at 2.6, on top of the
        // first, so it must come after it.
        const Vec3 blocks[] = {{-9.6f, 0, -9.6f},    {9.6f, 0, -9},    {-9.8f, 0, -5.6f},
                               {-9.6f, 2.6f, -9.4f}, {9.8f, 0, -5.6f}, {-9, 0, 9}};
        for (const Vec3& block : std::span(blocks).first(std::min(level, kTopLevel))) Crate(shape, block, 2.6f, kStone);
        if (level >= 6) Flag(shape, {6.4f, 3 * step, 7.2f}, 5, kGold);
    });
}

void Workshop(SceneObject& root, int level) {
    const float height = WallHeight(level) + 1.4f, stack = height + 10;
    AddBuilding(root, "workshop", level, kPaving, [=](Shape& shape) {
        Walls(shape, {-1.5f, 0, 2.5f}, {18, height, 13}, kBrick, kIron);
        // Three teeth, each 6 wide, cover the hall exactly from -10.5 to 7.5.
        for (const float x : {-7.5f, -1.5f, 4.5f}) {
            const Vec2 tooth[] = {{-3, 0}, {-3, 3.8f}, {3, 0}};
            Upright(shape, {x, height, 9}, [&](Shape& roof) { roof.Prism({}, tooth, 13, kBrick); });
            // The slab lies on the tooth's slope, which falls 3.8 over 6: atan(3.8 / 6) is about
            // 32.3 degrees, and its middle is at half the height, 1.9.
            shape.At({x, height + 1.9f, 2.5f}, Euler(0, 0, -32.3f),
                     [](Shape& slab) { slab.Box({}, {7.6f, 0.5f, 14}, kDarkStone); });
            shape.At({x - 3.05f, height + 0.6f, 2.5f}, 90, [](Shape& light) { light.Panel({}, {11, 2.4f}, kGlass); });
        }
        Chimney(shape, {9.8f, 0, 6}, stack, kRed, 1.8f);
        Crate(shape, {-9, 0, -8.6f});
        Barrel(shape, {9, 0, -8}, kBlue);
        if (level >= 2) Crate(shape, {-5.6f, 0, -9.4f}, 2.2f);
        if (level >= 4) Chimney(shape, {9.8f, 0, 0.5f}, stack - 4, kRed, 1.6f);
        if (level >= 6) Flag(shape, {-10, height + 3.8f, -3.5f}, 4, kGold);
    });
    AddSmoke(root, {9.8f, stack, 6});
    AddWheel(root, "gear", {4, height - 0.6f, -4.8f}, 6, [](Shape& gear) {
        gear.Cylinder({}, 2.5f, 0.8f, kGold).Disc({0, 0.85f, 0}, 1, kIron, 6);
        gear.Around({}, 8, [](Shape& tooth) { tooth.Box({0, 0, 2.8f}, {1.2f, 0.75f, 1.4f}, kGold); });
    });
}

void Farm(SceneObject& root, int level) {
    const float tower = 12 + Growth(level, 1.3f);
    AddBuilding(root, "farm", level, kGrass, [=](Shape& shape) {
        shape.Tile({0, 0.05f, -5.6f}, {23, 12}, kDarkSoil);
        for (const float z : {-10.f, -7.1f, -4.2f, -1.3f}) {
            shape.Taper({-4.2f, 0, z}, {13.4f, 1.9f, 1.7f}, {13.8f, 2.3f}, kWheat);
            for (const float x : {5.4f, 9.2f}) {
                // Level 1 plants the rows at -10 and -7.1, level 2 adds -4.2, and the row at -1.3
                // stays bare. The exact comparison with -7.1f works because z comes from the same
                // literal.
                if (z < -3 && (level >= 2 || z < -6)) Bush(shape, {x, 0, z}, 1.25f, z == -7.1f ? kFire : kLeaf);
            }
        }
        const Vec3 mill(5.5f, 0, 6.5f);
        shape.Shadow(mill + Vec3(0, 0.06f, 0), Vec2(7))
            .Cylinder(mill, 5, 1.6f, kStone)
            .Lathe(mill, {{4.7f, 0}, {3.1f, tower}}, kPlaster);
        // The axle ends at z = 1.6 at the height of the tower, which is where the sails are hung
        // below.
        shape.Lathe(mill + Vec3(0, tower, 0), {{3.9f, 0}, {2.9f, 2.6f}, {0, 5}}, kRed)
            .Beam(mill + Vec3(0, tower, 0), {5.5f, tower, 1.6f}, 0.9f, kTimber);
        Door(shape, mill + Vec3(0, 0, -4.7f), {2.2f, 3.6f}, kTimber);
        if (level >= 3) {
            Walls(shape, {-6.5f, 0, 6.5f}, {8.6f, WallHeight(level - 2), 8}, kPlaster);
            GableRoof(shape, {-6.5f, WallHeight(level - 2), 6.5f}, {8.6f, 3.6f, 8}, kWheat.Darker(0.08f), kPlaster);
        } else {
            shape.Shadow({-6, 0.06f, 6}, Vec2(4.6f))
                .Lathe({-6, 0, 6}, {{3.2f, 0}, {3, 2.4f}, {1.6f, 4.6f}, {0, 5.6f}}, kWheat, 7);
        }
        if (level >= 6) Flag(shape, mill + Vec3(0, tower + 4.6f, 0), 4, kGold);
    });
    AddWheel(root, "sails", {5.5f, tower, 1.6f}, 9, [](Shape& sails) {
        sails.Cone({}, 1.1f, 1, kRed, 6).Around({}, 4, [](Shape& sail) {
            sail.Box({0, 0, 4.3f}, {0.5f, 0.4f, 8.6f}, kTimber).Box({1.45f, 0, 5.3f}, {2.4f, 0.2f, 6.2f}, kSnow);
        });
    });
}

void Dairy(SceneObject& root, int level) {
    AddBuilding(root, "dairy", level, kGrass, [level](Shape& shape) {
        const float height = WallHeight(level - 1) + 0.6f, silo = 13 + Growth(level, 1.3f);
        const Vec3 barn(-4.5f, 0, 4.5f);
        Walls(shape, barn, {12, height, 13}, kRed, std::nullopt);
        // Outline of the barn roof, with a steep lower and a shallow upper slope. The slabs below
        // follow it: a rise of 4 over 2 is 63.4 degrees, 2 over 4 is 26.6, and their centres lie
        // near the middles of those edges.
        const Vec2 loft[] = {{-6, 0}, {-4, 4}, {0, 6}, {4, 4}, {6, 0}};
        Upright(shape, barn + Vec3(0, height, 6.5f), [&](Shape& gable) { gable.Prism({}, loft, 13, kRed); });
        shape.At(barn + Vec3(0, height, 0), [](Shape& roof) {
            roof.Mirrored([](Shape& half) {
                half.At({5.1f, 1.8f, 0}, Euler(0, 0, -63.4f),
                        [](Shape& slab) { slab.Box({}, {5.4f, 0.5f, 14.4f}, kSteel); });
                half.At({2, 5, 0}, Euler(0, 0, -26.6f), [](Shape& slab) { slab.Box({}, {4.9f, 0.5f, 14.4f}, kSteel); });
            });
            Window(roof, {0, 1.6f, -6.5f}, {2, 2});
        });
        Door(shape, barn + Vec3(0, 0, -6.75f), {5, 4.8f}, kRed.Darker(0.25f));
        shape.Beam({-7, 0.2f, -2.45f}, {-2, 4.7f, -2.45f}, 0.4f, kSnow)
            .Beam({-2, 0.2f, -2.45f}, {-7, 4.7f, -2.45f}, 0.4f, kSnow);

        const Vec3 tank(7.2f, 0, 6.6f);
        shape.Shadow(tank + Vec3(0, 0.06f, 0), Vec2(5.4f))
            .Cylinder(tank, 3.7f, silo, kSnow)
            .Cylinder(tank + Vec3(0, silo - 4, 0), 3.8f, 1.6f, kBlue);
        shape.Dome(tank + Vec3(0, silo, 0), 3.9f, 3.2f, level >= 6 ? kGold : kBlue);
        Fence(shape, {-1, 0, -11.4f}, {11.4f, 0, -11.4f});
        Fence(shape, {11.4f, 0, -11.4f}, {11.4f, 0, 0});
        Cow(shape, {4.6f, 0, -7}, 70);
        if (level >= 3) Cow(shape, {7.4f, 0, -1.6f}, -60);
        for (int can = 0; can < std::min(level, 3); ++can)
            Barrel(shape, {-10 + 2.4f * static_cast<float>(can), 0, -8.6f}, kSteel, 0.85f);
    });
}

void Bakery(SceneObject& root, int level) {
    // flue is the height of the chimney's mouth, shared with the smoke. The chimney stands at 3,
    // hence its own height of flue - 3.
    const float height = WallHeight(level) + 1, flue = height + 7;
    AddBuilding(root, "bakery", level, kPaving, [=](Shape& shape) {
        const Color icing = Color::Hex(0xffdfc9), crust = Color::Hex(0xe39a45);
        Walls(shape, {-2, 0, 3.5f}, {15, height, 11}, icing, kTeal);
        GableRoof(shape, {-2, height, 3.5f}, {15, 4.4f, 11}, kPink, icing);
        Awning(shape, {-2, 5.6f, -2.05f}, 14, kRed);
        shape.Sphere({-2, height + 6.6f, 3.5f}, {5.4f, 2.3f, 2.6f}, crust, 8);
        // The cuts follow the curve of the loaf, so the middle one is higher. Comparing x with -2
        // is exact, since -2 has an exact float value and is one of those listed.
        for (const float x : {-4.2f, -2.f, 0.2f})
            shape.At({x, height + (x == -2 ? 8.35f : 8.1f), 3.5f}, 25,
                     [](Shape& cut) { cut.Box({}, {0.7f, 0.6f, 2.6f}, kPlaster); });

        shape.Shadow({8.4f, 0.06f, 3}, Vec2(4.6f))
            .Dome({8.2f, 0, 3}, 3.9f, 5.4f, kBrick)
            .Box({8.4f, 0, -0.4f}, {2.8f, 2.6f, 1.4f}, kBrick);
        shape.Panel({8.4f, 0.3f, -1.15f}, {1.8f, 1.7f}, kFire);
        Chimney(shape, {8, 3, 4}, flue - 3);
        const auto table = [&](Vec3 at, Color shade) {
            shape.Cylinder(at, 1.4f, 1.5f, kSnow, 6)
                .Cylinder(at, 0.2f, 4.4f, kTimber, 3)
                .Cone(at + Vec3(0, 4, 0), 3, 1.4f, shade);
        };
        table({7.6f, 0, -8.4f}, kGold);
        level >= 2 ? table({-8.4f, 0, -9}, kTeal) : Barrel(shape, {-9, 0, -8.6f}, kPlaster);
        if (level >= 4) Bush(shape, {1.6f, 0, -10}, 1.6f, kBlossom);
        if (level >= 6) Flag(shape, {-9.6f, height + 5, 3.5f}, 4, kGold);
    });
    AddSmoke(root, {8, flue, 4});
}

void Waterworks(SceneObject& root, int level) {
    AddBuilding(root, "waterworks", level, kGrass, [level](Shape& shape) {
        // All of the tower is placed relative to legs, 9 at level 1 and 16.5 at level 6, so the
        // tank and its roof rise with it.
        const float legs = 9 + Growth(level, 1.5f);
        shape.At({4.5f, 0, 5}, [&](Shape& tower) {
            tower.Shadow({0, 0.06f, 0}, Vec2(7)).Cylinder({}, 0.9f, legs, kSteel, 6).Around({}, 4, [&](Shape& side) {
                // One leg and one brace, repeated four times. The legs lean inwards from 4.4 to 3,
                // so the brace starts at 4.1 a fifth of the way up and ends at 3.3 four fifths up,
                // on the next leg.
                side.Beam({-4.4f, 0, -4.4f}, {-3, legs, -3}, 0.8f, kSnow)
                    .Beam({-4.1f, legs * 0.2f, -4.1f}, {3.3f, legs * 0.8f, -3.3f}, 0.4f, kSnow);
            });
            // The tank starts 1 below the top of the legs and is 7.4 high, so the roof fits on at
            // legs + 6.4.
            tower.Lathe({0, legs - 1, 0}, {{3, 0}, {5.6f, 1.6f}, {5.6f, 7.4f}}, kWater, 10)
                .Cylinder({0, legs + 2.8f, 0}, 5.7f, 1.4f, kSnow, 10);
            tower.Cone({0, legs + 6.4f, 0}, 6.5f, 3.6f, level >= 6 ? kGold : kBlue.Darker(0.15f), 10);
        });
        shape.Cylinder({-4.6f, 0, -5.4f}, 6.4f, 1.5f, kStone.Lighter(0.4f), 10)
            .Disc({-4.6f, 1.55f, -5.4f}, 5.4f, kWater);
        shape.Beam({4.5f, 3.4f, 5}, {-1.6f, 3.4f, -2.6f}, 1.2f, kSteel, 6)
            .Cylinder({-1.9f, 1.5f, -3}, 0.6f, 2.2f, kWater.Lighter(0.5f), 5);
        const float house = WallHeight(level - 2);
        Walls(shape, {-7.4f, 0, 7}, {7.6f, house, 7.6f}, kPlaster, kBlue);
        HipRoof(shape, {-7.4f, house, 7}, {7.6f, 3.4f, 7.6f}, kTeal);
        Barrel(shape, {9, 0, -8.6f}, kBlue);
        if (level >= 2) Barrel(shape, {6, 0, -9.6f}, kBlue);
        if (level >= 4) Bush(shape, {9.6f, 0, -4.4f}, 1.8f);
    });
}

void Greenhouse(SceneObject& root, int level) {
    AddBuilding(root, "greenhouse", level, kMeadow, [level](Shape& shape) {
        GlassVault(shape, {-5, 0, 3}, 5.6f + Growth(level, 0.15f), 16);
        if (level >= 3) {
            GlassVault(shape, {6.8f, 0, 4.5f}, 4.2f, 13);
        } else {
            Tree(shape, {7, 0, 6.5f}, 11, kLime);
            if (level >= 2) Tree(shape, {7.6f, 0, -1}, 8, kBlossom);
        }
        if (level >= 5)
            shape.Cylinder({-5, 8, 3}, 3, 4.4f, kSnow).Dome({-5, 12.4f, 3}, 3.4f, 3.4f, level >= 6 ? kGold : kTeal);
        const std::pair<float, Color> beds[] = {{-9.2f, kPink}, {3, kGold}, {8.8f, level >= 4 ? kPurple : kRed}};
        for (const auto& [x, bloom] : beds) {
            shape.Box({x, 0, -9}, {5, 1, 4.6f}, kWood).Tile({x, 1.05f, -9}, {4.2f, 3.8f}, kDarkSoil);
            for (const float side : {-1.f, 1.f}) Bush(shape, {x + side, 1, -9 + side * 0.6f}, 1.2f, bloom);
        }
    });
}

void Laboratory(SceneObject& root, int level) {
    const Color brew = Color::Hex(0x7ee87a);
    AddBuilding(root, "laboratory", level, kStone.Lighter(0.55f), [=](Shape& shape) {
        const float height = WallHeight(level) + 1;
        const Vec3 roof(-3, height, 4.5f);
        Walls(shape, {-3, 0, 4.5f}, {15, height, 12}, Color::Hex(0xeee8ff), kPurple);
        shape.Box(roof, {16, 0.8f, 13}, kPurple.Lighter(0.25f))
            .Cylinder(roof, 5.2f, 2.6f, kSnow, 10)
            .Dome(roof + Vec3(0, 2.6f, 0), 5.3f, 5, kPurple, 10);
        shape.Beam(roof + Vec3(0, 4, 0), roof + Vec3(-4.6f, 9, -3.6f), 1.8f, level >= 6 ? kGold : kSteel, 6);

        const Vec3 flask(7.4f, 0, -6.4f);
        // Liquid and glass are two lathes that share the ring of radius 2.5 at 4.8, so the flask
        // has no gap.
        shape.Shadow(flask + Vec3(0, 0.06f, 0), Vec2(5)).Lathe(flask, {{3.4f, 0}, {4.2f, 1.2f}, {2.5f, 4.8f}}, brew);
        shape.Lathe(flask, {{2.5f, 4.8f}, {1.2f, 7.4f}, {1.2f, 9.6f}, {1.7f, 10.2f}}, kGlass.Lighter(0.6f));
        const std::pair<Vec3, Color> tanks[] = {{{8.4f, 0, 8.4f}, kPink}, {{8.4f, 0, 3}, kWater}, {{-9, 0, -8}, kGold}};
        // One tank at level 1, two at levels 2 and 3, three from level 4 on; min keeps the count
        // within the array.
        for (const auto& [at, color] : std::span(tanks).first(std::min(level / 2 + 1, 3))) {
            shape.Cylinder(at, 2.2f, 1, kIron)
                .Cylinder(at, 1.9f, 5, color)
                .Dome(at + Vec3(0, 5, 0), 2.1f, 1.5f, kSteel);
        }
    });
    // Rises just above the flask's neck, which ends at 10.2; x and z repeat the flask's position
    // and must move with it.
    AddSmoke(root, {7.4f, 10.4f, -6.4f}, brew);
}

void Cottage(SceneObject& root, int level) {
    AddBuilding(root, "cottage", level, kGrass, [level](Shape& shape) {
        const float height = WallHeight(level);
        Walls(shape, {0, 0, 2.5f}, {14, height, 11}, kPlaster);
        GableRoof(shape, {0, height, 2.5f}, {14, 5, 11}, kOrange, kPlaster);
        Chimney(shape, {4, height, 4}, 7.5f);
        shape.Tile({0, 0.05f, -7.6f}, {3, 9.2f}, kPaving).Mirrored([](Shape& half) {
            Fence(half, {2.6f, 0, -11}, {11, 0, -11});
        });
        Tree(shape, {-8.6f, 0, -6.6f}, 7, kLeaf);
        Flowers(shape, {6.4f, 0, -7}, kPink);
    });
}

std::span<const Vec3> ParkingBays() {
    // Static, so the returned span stays valid. kPlotHeight is included because these points are
    // not part of a plot drawing. The outer bays come before the middle one.
    static const Vec3 bays[] = {{-7.8f, kPlotHeight, -4}, {7.8f, kPlotHeight, -4}, {0, kPlotHeight, -4}};
    return bays;
}

void TruckStop(SceneObject& root) {
    AddBuilding(root, "truck_stop", 1, kAsphalt, [](Shape& shape) {
        Tarmac(shape, kSnow);
        Walls(shape, {-4, 0, 8.6f}, {14, 5.8f, 6}, kPlaster, kOrange);
        shape.Box({-4, 5.8f, 8.2f}, {15.4f, 0.9f, 8}, kOrange);
        Crate(shape, {6, 0, 8.6f});
        shape.Box({10, 0, 9}, {0.7f, 9, 0.7f}, kSteel)
            .Box({10, 8, 9}, {4.6f, 4.8f, 0.9f}, kBlue)
            .Around({10, 8.7f, 9}, 2, [](Shape& sign) {
                // A stroke, a bowl and a blue patch 0.05 in front of it as the hole form a P;
                // Around repeats it on the back.
                sign.Panel({-0.8f, 0, -0.5f}, {0.7f, 3.4f}, kSnow)
                    .Panel({0.1f, 1.3f, -0.5f}, {2.2f, 2.1f}, kSnow)
                    .Panel({0.05f, 1.9f, -0.55f}, {1, 0.9f}, kBlue);
            });
    });
}

void ContestDepot(SceneObject& root) {
    AddBuilding(root, "contest_depot", 1, kPurple.Darker(0.25f).Lighter(0.15f), [](Shape& shape) {
        Tarmac(shape, kGold);
        shape.BoxShadow({0, 0.06f, 8.4f}, {16, 6}, 2)
            .Box({0, 0, 8.4f}, {16, 2, 6}, kSnow)
            .Box({0, 0, 8.4f}, {6.4f, 4, 6.2f}, kPurple);
        // The cup's profile ends 8.4 above its foot at 4, so the orange disc at 12.45 lies just
        // over the rim.
        shape.Lathe({0, 4, 8.4f}, {{2.2f, 0}, {2, 0.7f}, {0.6f, 1.3f}, {0.6f, 3}, {2.7f, 4.8f}, {3.2f, 8.4f}}, kGold)
            .Disc({0, 12.45f, 8.4f}, 2.6f, kOrange, 8);
        shape.Mirrored([](Shape& half) {
            half.Beam({2.9f, 11.6f, 8.4f}, {5, 11, 8.4f}, 0.7f, kGold)
                .Beam({5, 11.2f, 8.4f}, {2.3f, 8.6f, 8.4f}, 0.7f, kGold);
        });
        Flag(shape, {-10.6f, 0, 9}, 11, kPink);
        Flag(shape, {9.4f, 0, 9}, 11, kGold);
    });
}

} // namespace art
