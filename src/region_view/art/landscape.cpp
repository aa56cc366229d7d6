/*
 * Builds the ground cells of the region, the cloud at the fog's edge and the light that falls on
 * them. A draw function or a Patch puts the planting on a Shape, Unit turns that into a detailed
 * and a plain mesh with a rule for where it may stand, and Landscape gathers the units into one
 * group. CloudBank merges a few shaded spheres into a single mesh, and FogShade derives a colour
 * from the position alone.
 */
#include "region_view/art/landscape.h"

#include "region_view/art/props.h"
#include "region_view/grid.h"

namespace art {
namespace {

using Range = TerrainCondition::Unit;
using Patch = std::function<void(Shape&, bool detail)>;

// The limits -9 and 9 leave the outer bands open-ended: a height of 0 or less is wet, and 3 or
// more is high.
constexpr Range kAny{._skip = true};
constexpr Range kWet{-9, 0}, kOpen{1, 1}, kWooded{2, 2}, kHigh{3, 9};
constexpr Range kCold{-9, 0}, kMild{1, 1}, kWarm{2, 9};
constexpr Color kCloudShade = Color::Hex(0xc3cdee);

TerrainUnit::Condition Where(Range height, Range warm = kAny) {
    return std::make_shared<TerrainCondition>(height, warm);
}

// Name and detail flag together name the mesh, so two units must not share a name. The detailed
// mesh goes in first, the plain one second.
TerrainUnit Unit(std::string_view name, TerrainUnit::Condition where, int chance, Color grass, const Patch& draw) {
    const auto meshes = std::make_shared<LODMesh>();
    for (const bool detail : {true, false}) {
        // The drawing holds `grass` and `draw` by reference, so it must not be run after Unit
        // returns. The tile is 0.1 wider than its cell, which makes neighbours overlap instead of
        // leaving a seam.
        meshes->_meshes.push_back(kit::SharedMesh(Format("region/land/{0}/{1}", name, detail), [&](Shape& shape) {
            draw(shape.Tile({}, Vec2(RegionGrid::kCellSize + 0.1f), grass), detail);
        }));
    }
    return {meshes, std::move(where), chance};
}

void Pond(Shape& shape, bool detail) {
    shape.At({1, 0, 1}, Euler(0, 20, 0), {1.1f, 1, 0.9f}, [](Shape& pond) {
        pond.Disc({0, 0.1f, 0}, 12.4f, kSand, 9)
            .Disc({0, 0.2f, 0}, 10.8f, kWater.Lighter(0.25f), 9)
            .Disc({0.6f, 0.3f, 0}, 7.6f, kWater, 7);
    });
    Rock(shape, {-10, 0, -9}, 2.4f);
    if (!detail) return;
    shape.Disc({6, 0.4f, 4}, 1.5f, kLeaf, 6)
        .Disc({3.6f, 0.4f, 7}, 1.1f, kLeaf, 6)
        .Cone({6, 0.4f, 4}, 0.7f, 0.8f, kBlossom, 4);
    for (const Vec3& reed : {Vec3(10, 0, -7), Vec3(11.4f, 0, -5.4f), Vec3(8.6f, 0, -8.4f)})
        shape.Cone(reed, 0.6f, 4.4f, kPine, 3);
}

// The colour is captured by value because the returned drawing outlives this call.
Patch Meadow(Color bloom) {
    return [=](Shape& shape, bool detail) {
        Bush(shape, {9, 0, 8}, 2.6f);
        Bush(shape, {5.6f, 0, 10.4f}, 1.7f, kLime);
        if (!detail) return;
        Flowers(shape, {-8, 0, 7}, bloom);
        Flowers(shape, {7, 0, -8}, kSnow);
        Flowers(shape, {-9, 0, -6}, bloom);
    };
}

Patch Pines(Color color) {
    return [=](Shape& shape, bool detail) {
        Pine(shape, {-8, 0, 8}, 17, color, detail);
        Pine(shape, {8.6f, 0, 7}, 13, color.Lighter(0.08f), detail);
        Pine(shape, {7, 0, -9}, 15.5f, color.Darker(0.06f), detail);
        Pine(shape, {-9.6f, 0, -7}, 10, kLeaf, detail);
    };
}

Patch Grove(Color first, Color second) {
    return [=](Shape& shape, bool detail) {
        Tree(shape, {-8, 0, 7.6f}, 13.5f, first, detail);
        Tree(shape, {9, 0, -7}, 11, second, detail);
        Pine(shape, {7.6f, 0, 9}, 14, kPine, detail);
        if (detail) Bush(shape, {-8, 0, -9}, 2.2f, first);
    };
}

Patch LoneTree(Color color) {
    return [=](Shape& shape, bool detail) {
        Tree(shape, {8, 0, 8}, 13, color, detail);
        Pine(shape, {-9, 0, -8}, 11, kPine, detail);
        if (detail) Flowers(shape, {-7, 0, 8}, kGold);
    };
}

void Crags(Shape& shape, bool detail) {
    if (detail) shape.Shadow({-7.6f, 0.1f, 8}, Vec2(7.4f), 0.24f, 6);
    Rock(shape, {-7.6f, 0, 8}, 5);
    Rock(shape, {-10.4f, 0, 1.6f}, 2.6f, kDarkStone.Lighter(0.2f));
    Rock(shape, {-6, 0, -10}, 1.8f);
    Pine(shape, {8.6f, 0, -7.6f}, 15, kPine.Darker(0.1f), detail);
    Pine(shape, {9, 0, 8}, 11, kPine, detail);
}

/// A landing place that faces the pond above it.
TerrainUnit Shore() {
    TerrainUnit shore = Unit("shore", Where(kOpen), 6, kMeadow, [](Shape& shape, bool detail) {
        shape.Box({5, 0, 13}, {4, 0.9f, 11}, kWood);
        Barrel(shape, {9, 0, 8});
        Tree(shape, {-8, 0, -7}, 12, kLime, detail);
    });
    // Only the first neighbour has to be wet; kAny skips the test for the other three.
    shore._needCheckNeighbours = true;
    shore._neighboursConditions = {Where(kWet), Where(kAny), Where(kAny), Where(kAny)};
    return shore;
}

/// Shaded per vertex, so that it looks soft however few faces it has.
void AddPuff(engine::MeshMerger& cloud, Vec3 center, Vec3 radii, int sides) {
    // Taken before the append, so that puffs already in the cloud are not moved and scaled again.
    const size_t first = cloud.vertices.size();
    cloud.Append(*Shape().Sphere({}, 1, kSnow, sides).Build(), 0, Mat4(1));
    for (engine::Vertex& vertex : std::span(cloud.vertices).subspan(first)) {
        // Needs the height on the unit sphere, so it comes before the vertex is overwritten. With
        // the centre at y -1 the equator gets 0.288, with the centre at -21 only 0.048, which
        // makes low puffs darker. All normals point up, leaving the roundness to these colours.
        const float light = 0.3f + 0.8f * vertex.position.y + center.y * 0.012f;
        vertex = {center + vertex.position * radii, engine::kUp, Lerp(kCloudShade, kSnow, light).Bytes()};
    }
}

} // namespace

engine::Sun Daylight() {
    return {.direction = engine::Normalized(Vec3(0.62f, -0.72f, 0.2f)),
            .color = {0.4f, 0.36f, 0.27f},
            .sky = {0.73f, 0.75f, 0.81f},
            .ground = {0.76f, 0.74f, 0.8f}};
}

// At height 2 the warmth picks pines, grove or autumn, while firs fit any warmth from height 2 up;
// height 2 with warmth 2 thus matches both autumn and firs. The meadow is built once and used
// twice, sharing its meshes.
TerrainGroup Landscape() {
    const Color shade = kGrass.Darker(0.04f), sunny = Lerp(kGrass, kMeadow, 0.5f);
    const TerrainUnit meadow = Unit("meadow", Where(kOpen), 2, sunny, Meadow(kGold));
    return {
        {Unit("pond", Where(kWet), 1, sunny, Pond), meadow, Shore(),
         Unit("poppies", Where(kOpen), 1, kMeadow, Meadow(kRed)), Unit("oak", Where(kOpen), 3, kGrass, LoneTree(kLeaf)),
         Unit("cherry", Where(kOpen), 1, sunny, LoneTree(kBlossom)),
         Unit("pines", Where(kWooded, kCold), 3, shade, Pines(kPine)),
         Unit("firs", Where({2, 9}), 2, kGrass, Pines(Lerp(kPine, kLeaf, 0.4f))),
         Unit("grove", Where(kWooded, kMild), 3, kGrass, Grove(kLeaf, kLime)),
         Unit("autumn", Where(kWooded, kWarm), 3, sunny, Grove(kAutumn, kLime)),
         Unit("crags", Where(kHigh), 2, shade, Crags)},
        meadow};
}

kit::MeshPtr CloudBank(int angle) {
    // The way that the line goes on, and the side on which the fog lies.
    const Vec3 ahead = angle == 180 ? engine::kForward : Vec3(angle < 0 ? 1 : -1, 0, 0);
    // Adds the left of the way ahead to the left of the way in. Straight on gives (-1, 0, 0); a
    // right turn gives (-1, 0, 1) before normalising, the diagonal on the outside of the bend.
    const Vec3 fogSide = engine::Normalized(Vec3(-ahead.z, 0, ahead.x) - engine::kRight);
    engine::MeshMerger cloud;
    AddPuff(cloud, fogSide * 3.f + Vec3(0, -1, 0), {14.5f, 11, 14.5f}, 10);
    AddPuff(cloud, ahead * 15.f + Vec3(0, -3, 0), {10.5f, 8.5f, 10.5f}, 9);
    AddPuff(cloud, fogSide * 8.f + ahead * 6.f + Vec3(0, -21, 0), {21, 15, 21}, 8);
    AddPuff(cloud, fogSide * 23.f + ahead * 11.f + Vec3(0, -2, 0), {15, 8, 15}, 8);
    const auto mesh = std::make_shared<engine::Mesh>();
    cloud.MoveInto(*mesh);
    return mesh;
}

// Depends on x and z only, so pieces of the sheet agree where they meet. Noise of 0.5 gives a
// weight of 0.25, which keeps the colour nearer to the fog than to the cloud.
Color FogShade(Vec3 position) {
    return Lerp(kit::palette::kFog, kCloudShade,
                engine::PerlinNoise(position.x / 70 + 0.3f, position.z / 70 + 0.6f) * 0.7f - 0.1f);
}

} // namespace art
