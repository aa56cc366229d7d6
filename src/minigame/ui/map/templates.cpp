/*
 * Builds the level map window: a world of its own with ground, road, trees, one station per castle
 * and a dragon, then a camera and a canvas of controls. The number of catalogue names decides how
 * many stations there are. Pedestals, road, ground and view are all measured from the same step
 * between stations, in the world's own coordinates, so they stay in line when that step changes.
 * The camera and the controls have to exist before the stations, whose tags hang on the controls
 * and follow the camera.
 */
#include "engine/render/camera.h"
#include "kit/kit.h"
#include "minigame/model/common/extentions.h"
#include "minigame/model/map/animation_by_motion.h"
#include "minigame/model/save/level_catalog.h"
#include "minigame/ui/audio/audio_player.h"
#include "minigame/ui/dragons/dragon_bodies.h"
#include "minigame/ui/map/level_map_window.h"
#include "minigame/ui/map/map_station.h"
#include "minigame/ui/models/buildings.h"
#include "minigame/ui/windows/dressing.h"

namespace Emberfold {
namespace {

using namespace kit;
using namespace kit::world;
using kit::ShapeBuilder;

/// Far enough from the board that neither camera ever sees the other's world.
const Vec3 kOrigin{-1000, 0, 0};
/// Between two stations along the map. They take turns on either side of the road, each castle beside its pedestal.
constexpr float kStep = 2.5f;
// Pedestals stand at x = -1.6 and x = 1.6, this far from the middle of the map.
constexpr float kSwing = 1.6f;
// The grass ends at x = ±7.6 and the sand reaches 0.6 further on each side; the window's view
// spans the same width as the grass.
constexpr float kHalfWidth = 7.6f;
constexpr float kCastleScale = 0.4f;
constexpr float kPitch = 56;
// Written for a station on the right. Outwards mirrors x for the left, so the castles' centres lie
// at x = ±4.6.
const Vec3 kCastleOffset{3, 0, 0.5f};
constexpr float kPedestalHeight = 0.3f;
/// The tag sits at the castle's foot.
const Vec3 kTagOffset = kCastleOffset + Vec3(0, 0, -1.4f);

/// The first station is on the left.
float SideOf(int index) {
    return index % 2 ? 1.f : -1.f;
}

// Station 0 is at (-1.6, 0, 0), station 1 at (1.6, 0, 2.5) and station 2 at (-1.6, 0, 5), relative
// to the map's world.
Vec3 StationAt(int index) {
    return {SideOf(index) * kSwing, 0, kStep * static_cast<float>(index)};
}

/// Outwards from the road.
Vec3 Outwards(int index, Vec3 offset) {
    return {SideOf(index) * offset.x, offset.y, offset.z};
}

Vec3 PedestalTop(int index) {
    return StationAt(index) + Vec3(0, kPedestalHeight, 0);
}

/// The four control points of the road from a station to the next; the road bends away from the straight line.
std::vector<Vec3> Road(int from, float lift) {
    const Vec3 start = PedestalTop(from), end = PedestalTop(from + 1);
    const Vec3 along = end - start;
    // A quarter turn of the direction within the ground plane points sideways. The sign alternates
    // so that neighbouring stretches mirror each other: from station 0 the bend is about (0.55, 0,
    // -0.71), from station 1 about (-0.55, 0, -0.71).
    const Vec3 bend = engine::Normalized(Vec3(-along.z, 0, along.x)) * (from % 2 ? 0.9f : -0.9f);
    const Vec3 up{0, lift, 0};
    // Only the inner points are lifted, so both ends stay on the pedestals. The stones use a lift
    // of 0 and the castles' curves 1.6; seen from straight above, the two coincide.
    return {start, start + along * 0.33f + bend + up, end - along * 0.33f + bend + up, end};
}

// Follows the catalogue's chain from the first name. The count ends the loop, so the name fetched
// after the last castle is not looked up.
std::vector<std::string> CastleNames() {
    const LevelCatalog& catalog = LevelCatalog::Instance();
    std::vector<std::string> names;
    std::string name = catalog.GetFirstName();
    for (int i = 0; i < catalog.LevelsCount(); ++i) {
        names.push_back(catalog.Get(name).Name);
        name = catalog.GetNextName(name);
    }
    return names;
}

// Drawn around the same origin as the intact castle, because BuildStation puts both at one site
// and scale. At 0.4 the six-unit hall becomes 2.4 wide.
void Ruin(ShapeBuilder& shape) {
    const Color wall = kStone.Lighter(0.15f), scorch = kDarkStone.Darker(0.2f);
    shape.Tile({0, 0.02f, -2.6f}, {2.4f, 4}, kPaving)
        .BoxShadow({0.2f, 0.03f, 0.8f}, {6, 3}, 0.7f)
        .Box({0, 0, 0.8f}, {6, 1.3f, 3}, wall)
        .Box({-1.2f, 1.3f, 0.9f}, {2.2f, 0.7f, 2.6f}, wall.Darker(0.08f))
        .Tile({0, 1.31f, 0.6f}, {3.2f, 1.6f}, scorch)
        .Panel({0, 0, -0.71f}, {1.3f, 1.2f}, kIron)
        .Mirrored([&](ShapeBuilder& side) {
            side.Cylinder({3.2f, 0, 0}, 0.85f, 1.9f, wall, 7)
                .Disc({3.2f, 1.91f, 0}, 0.6f, scorch, 7)
                .Box({2.1f, 0, -1.4f}, {0.7f, 0.45f, 0.6f}, kStone)
                .Box({1.2f, 0, -1.9f}, {0.45f, 0.3f, 0.4f}, kDarkStone);
        });
    // The dragons' flag flies where the princess stood.
    shape.Beam({0.9f, 1.3f, 1.3f}, {0.9f, 5.2f, 1.3f}, 0.16f, kTimber)
        .Sheet({{0.9f, 5.1f, 1.3f}, {2.9f, 4.6f, 1.3f}, {0.9f, 4.0f, 1.3f}}, kFire)
        .Sphere({0.9f, 5.3f, 1.3f}, 0.16f, kGold, 4);
}

// The paving lies 0.01 above the stone so that the two faces don't share a plane. PedestalTop uses
// the same height, which keeps the road's ends on top of the stone.
void Pedestal(ShapeBuilder& shape) {
    shape.Shadow({0, 0.03f, 0}, {0.8f, 0.75f})
        .Cylinder({}, 0.62f, kPedestalHeight, kStone, 10)
        .Disc({0, kPedestalHeight + 0.01f, 0}, 0.5f, kPaving, 10);
}

void Beacon(ShapeBuilder& shape) {
    shape.Glow({0, 0.05f, 0}, {1.3f, 1.2f}, kGold.WithAlpha(0.85f), 12);
}

/// Sand, grass and the stones of the road, in one mesh.
void Ground(ShapeBuilder& shape, int stations) {
    // From the first station to the last: 7.5 for four stations. For a single one it is 0, and the
    // margins added below still give a piece of land 8.4 deep.
    const float length = kStep * static_cast<float>(stations - 1);
    const Vec3 middle{0, 0, length / 2};
    // The sand's top is at 0, the grass at 0.01 and the stones at 0.03, each layer just clear of
    // the one beneath.
    shape.Box(middle - Vec3(0, 0.4f, 0), {2 * kHalfWidth + 1.2f, 0.4f, length + 8.4f}, kSand)
        .Tile(middle + Vec3(0, 0.01f, 0), {2 * kHalfWidth, length + 7.2f}, kGrass);
    for (int i = 0; i + 1 < stations; ++i) {
        const std::vector<Vec3> road = Road(i, 0);
        constexpr int kStones = 7;
        // Six stones per stretch, at 1/7 to 6/7 of the curve. The ends are left out, since the
        // pedestals stand there.
        for (int stone = 1; stone < kStones; ++stone) {
            // Only x and z are taken from the curve, which runs at pedestal height even without a
            // lift.
            const Vec3 point = Vector3Extentions::GetBezieBoint(road, static_cast<float>(stone) / kStones);
            shape.Disc({point.x, 0.03f, point.z}, 0.24f, kPaving, 7);
        }
    }
}

/// Trees along both shores, clear of the road.
void Woods(ShapeBuilder& shape, int stations) {
    const models::Land& land = models::Land::Of(BiomeType::Emerald);
    const float length = kStep * static_cast<float>(stations - 1);
    for (float z = -2.5f; z < length + 3; z += 1.9f) {
        for (const float side : {-1.f, 1.f}) {
            // The sine moves a tree by at most 0.2, so the trunks stand 6.8 to 7.2 from the
            // middle, beyond the castles.
            const float x = side * (kHalfWidth - 0.6f + 0.2f * std::sin(z * 3.1f));
            shape.At({x, 0.01f, z + (side > 0 ? 0.7f : 0)}, Quat(), Vec3(0.45f), [&](ShapeBuilder& tree) {
                // The kind depends on z alone, so both trees of a row match and the woods come out
                // the same each time. The first row, at -2.5, gives -25 with remainder -1 and is
                // pine.
                if (static_cast<int>(z * 10) % 3 == 0) {
                    models::Oak(tree, land);
                } else {
                    models::Pine(tree, land);
                }
            });
        }
    }
}

// The name goes to SharedMesh with the drawing. Ground and woods, whose drawing depends on the
// number of stations, therefore carry that number in their names.
SceneObject& Model(SceneObject& parent, const std::string& name, const ShapeBuilder::Drawing& draw, Vec3 position = {},
                   float scale = 1) {
    return AddModel(parent, SharedMesh(name, draw), position).Node().SetLocalScale(scale);
}

/// Out of sight until it has been placed.
ui::Image& StationTag(ui::Parent controls) {
    // MapLabel replaces this position in its late update.
    return Pill(controls, Tone::Paper).Padding(20, 6).Pin(anchor::kCenter, {0, 9000});
}

// Appends its castle to the window's list, so it must be called in rising index order for that
// list to keep the order of play. The window's camera must already be set, as the label copies the
// reference.
void BuildStation(LevelMapWindow& window, SceneObject& world, ui::Parent controls, int index, int count) {
    SceneObject& station = world.AddChild(Format("Castle {0}", index + 1)).SetLocalPosition(StationAt(index));
    auto& castle = station.Add<MapCastle>();
    const Vec3 site = Outwards(index, kCastleOffset);
    castle._unbrokenGfx = Model(station, "Map castle", models::Keep, site, kCastleScale);
    castle._brokenGfx = Model(station, "Map ruin", Ruin, site, kCastleScale);
    castle._effectOrigin = station.AddChild("Blast").SetLocalPosition(site + Vec3(0, 1.2f, 0));
    castle._effectOrigin->Add<SoundPlayer>()._soundType = SoundType::CastleBreak;

    // The dragon looks at the player, half turned towards its castle.
    Model(station, "Map pedestal", Pedestal);
    // The yaw is 215 degrees on the left and 145 on the right, 35 either way from facing back
    // along the map.
    castle._postamentOrigin = station.AddChild("Pedestal")
                                  .SetLocalPosition({0, kPedestalHeight, 0})
                                  .SetLocalRotation(Euler(0, 180 - SideOf(index) * 35, 0));

    // The road hangs from the world and not from the station, so the points that Road returns can
    // serve as local positions unchanged.
    auto& bezie = world.AddChild(Format("Road {0}", index + 1)).Add<Bezie>();
    // The last castle has no next station, so its curve is the single point on top of its own
    // pedestal.
    const std::vector<Vec3> road = index + 1 < count ? Road(index, 1.6f) : std::vector{PedestalTop(index)};
    for (const Vec3& point : road) bezie._points.emplace_back(bezie.Node().AddChild().SetLocalPosition(point));
    castle._bezie = bezie;

    auto& look = station.Add<MapStationLook>();
    look._castle = castle;
    look._intact = castle._unbrokenGfx->Get<engine::MeshRenderer>();
    look._beacon = Model(station, "Map beacon", Beacon);
    look._number = index + 1;
    look._tag = StationTag(controls).Named(Format("Castle {0}", index + 1));
    look._tagText = Label(look._tag);
    auto& label = look._tag->Node().Add<MapLabel>();
    label._goal = station.AddChild("Tag").SetLocalPosition(Outwards(index, kTagOffset));
    label._camera = window._camera;
    window._castles.emplace_back(castle);
}

void BuildFigure(LevelMapWindow& window, SceneObject& world) {
    SceneObject& figure = world.AddChild("Dragon");
    const auto bodies = DragonBodies();
    const auto body = bodies[3].Instantiate(figure).As<DiggerGraphicsAnimation>();
    // The scale goes on the body, which leaves the figure's own scale untouched.
    body->Node().SetLocalScale(1.1f);
    auto& gait = figure.Add<AnimationByMotion>();
    gait._animation = body->_animation;
    gait._calm = body->_idle;
    // It flies from castle to castle, as dragons do when a castle falls.
    gait._walk = body->_win;
    window._figure = figure;
}

void BuildCamera(LevelMapWindow& window, SceneObject& world) {
    const Quat slant = Euler(kPitch, 0, 0);
    // Stands 60 back along its own line of sight from the map's origin, about 49.7 up and 33.6
    // towards the near end. As the projection is orthographic, that distance decides what the clip
    // planes cut and not how large things look.
    auto& camera = world.AddChild("Camera")
                       .SetLocalRotation(slant)
                       .SetLocalPosition(slant * Vec3(0, 0, -60))
                       .Add<engine::Camera>();
    camera._orthographic = true;
    camera._farClip = 140;
    camera._clearColor = kWater;
    // Between the window's screen at kFeature and the controls at kFeature + 2, so the map covers
    // the first and lies under the second.
    camera._drawOrder = UI::order::kFeature + 1;
    camera._sun.direction = engine::Normalized(Vec3(0.5f, -0.75f, 0.45f));
    window._camera = camera;
}

ui::Canvas& BuildControls(LevelMapWindow& window, ui::Box& screen) {
    auto& controls = Screen(screen.Node().AddChild("Controls"), UI::order::kFeature + 2);
    auto& bar = Row(controls, kGap).DockTop(kMargin);
    auto& heading = Pill(bar, Tone::Paper).Grow().Shrink().Justify(Align::Start).Padding(28, 14);
    Icon(heading, "🗺️", kSmallIcon);
    auto& titles = Column(heading, 0).Shrink();
    Heading(titles, "emberfold_map_title").Left();
    window._subtitle = Caption(titles, "emberfold_map_castle").Left();
    window._exits = {CloseButton(bar)};
    // The margin, one touch-sized row and a gap, added up by hand: a change to the bar's layout
    // has to be repeated here.
    window._topInset = kMargin + kTouchSize + kGap;
    window._controls = controls;
    return controls;
}

void BuildLevelMapWindow(LevelMapWindow& window) {
    auto& screen = UI::dress::Passive(window, UI::order::kFeature);
    window._screenOverlap = window._screenBlock = true;
    Stack(screen).Fill().CatchTouches();

    SceneObject& world = SceneObject::Create("LevelMap").SetPosition(kOrigin);
    window._world = world;
    BuildCamera(window, world);
    ui::Canvas& controls = BuildControls(window, screen);

    window._names = CastleNames();
    // An empty catalogue still yields one station, which keeps the length below from turning
    // negative. The list of names stays empty in that case, though there is a castle.
    const int count = std::max(static_cast<int>(window._names.size()), 1);
    Model(world, Format("Map ground {0}", count), [count](ShapeBuilder& shape) { Ground(shape, count); });
    Model(world, Format("Map woods {0}", count), [count](ShapeBuilder& shape) { Woods(shape, count); });
    for (int i = 0; i < count; ++i) BuildStation(window, world, controls, i, count);
    BuildFigure(window, world);

    const float length = kStep * static_cast<float>(count - 1);
    // Given in world coordinates, hence the origin. With four stations it runs from 1.8 before the
    // first to 9.1 beyond it, and 3.2 high to leave room for the castles.
    window._view = {kOrigin + Vec3(-kHalfWidth, 0, -1.8f), kOrigin + Vec3(kHalfWidth, 3.2f, length + 1.6f)};
}

const UI::Window::Entry<LevelMapWindow> kLevelMapWindow(BuildLevelMapWindow);

} // namespace
} // namespace Emberfold
