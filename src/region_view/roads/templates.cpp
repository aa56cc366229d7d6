/*
 * Supplies the road pieces, the two kinds of tile and the ring of tiles around a cell. Streets run
 * along the cell's sides and crossings sit at its corners, both on a grid of half a cell.
 * Crossings pick a piece by their neighbour pattern, while streets have a single look.
 */
#include "region_view/roads/templates.h"

#include "region_view/art/props.h"
#include "region_view/grid.h"
#include "region_view/roads/roads_builder.h"

using namespace art;
using Core::Presentation::Road;

namespace {

constexpr float kStep = RegionGrid::kCellSize / 2;
constexpr float kWidth = 4;
// Bit k stands for the side reached after k quarter turns, the order in which Piece draws its
// lines and crossings list their scan points.
constexpr int kAhead = 1, kRight = 2, kBehind = 4, kLeft = 8;

/// Asphalt with a line from its middle towards each of the sides in the mask.
ComponentPools<RoadGfx>::Original Piece(float length, int sides) {
    return std::make_shared<const Template<RoadGfx>>([=](RoadGfx& gfx) {
        // The name carries both values that shape the mesh, so different pieces never share one.
        kit::AddModel(gfx.Node(), kit::SharedMesh(Format("region/road/{0}/{1}", length, sides), [=](Shape& shape) {
                          shape.Tile({}, {kWidth, length}, kAsphalt);
                          for (int side = 0; side < 4; ++side) {
                              if (!(sides >> side & 1)) continue;
                              shape.At({}, 90.f * static_cast<float>(side), [=](Shape& line) {
                                  // With length 10 the line runs from 0.5 to 4.5 out from the
                                  // middle.
                                  line.Tile({0, 0.05f, length / 4}, {0.3f, length * 0.4f}, kSnow);
                              });
                          }
                      }));
    });
}

ComponentPools<Road>::Original Tile(RoadGfxPool& looks, ParticleEffects::Type effect, std::vector<Vec3> scanPoints) {
    return std::make_shared<const Template<Road>>([pool = Ref<RoadGfxPool>(looks), effect, scanPoints](Road& road) {
        road._pool = pool;
        road._effect = effect;
        road._scanPoints = scanPoints;
    });
}

} // namespace

void BuildRoadsBuilder(RoadsBuilder& builder) {
    auto& streets = builder.Node().AddChild("Streets").Add<RoadGfxPool>();
    // Crossings are two steps apart and each covers half its width of that gap, so the street
    // fills what remains.
    streets._default = {Piece(2 * kStep - kWidth, kAhead | kBehind)};

    auto& crossings = builder.Node().AddChild("Crossings").Add<RoadGfxPool>();
    crossings._default = {Piece(kWidth, kAhead | kRight | kBehind | kLeft)};
    for (const int sides : {kAhead | kRight, kAhead | kRight | kBehind}) {
        const auto piece = Piece(kWidth, sides);
        for (int turn = 0; turn < 4; ++turn) {
            // Rotates the four bit mask along with the piece. The corner 3 gives 3, 6, 12 and 9,
            // and the junction 7 gives 7, 14, 13 and 11. Other patterns fall back to the full
            // crossing.
            crossings._templates._values.push_back(
                {(sides << turn | sides >> (4 - turn)) & 15, {piece, {0, 90 * turn, 0}}});
        }
    }

    const Vec3 ahead = engine::kForward * kStep, right = engine::kRight * kStep;
    // Must equal the distance to the scan points, so that a scan lands on the neighbouring tile's
    // cell.
    builder._raycast->_epsilion = kStep;
    builder._spawnHeight = RegionGrid::kGroundLevel + 0.3f;
    builder._templates = {
        {RoadType::Direct, Tile(streets, ParticleEffects::Type::LongRoadSpawn, {ahead, -ahead})},
        {RoadType::Cross, Tile(crossings, ParticleEffects::Type::CrossRoadSpawn, {ahead, right, -ahead, -right})}};
}

void BuildRingRoadNeed(RoadsNeed& need) {
    for (const float yaw : {0.f, 90.f, 180.f, 270.f}) {
        const Quat turn = Euler(0, yaw, 0);
        // Streets turn with their side, while crossings stay unturned. Rings of adjacent cells
        // meet on the same positions, where the builder shares the tiles.
        need._needs.push_back({{turn * Vec3(kStep, 0, 0), turn}, RoadType::Direct});
        need._needs.push_back({{turn * Vec3(kStep, 0, kStep), Quat()}, RoadType::Cross});
    }
}
