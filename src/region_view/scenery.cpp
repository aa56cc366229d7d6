/*
 * Fills in the settings of the region's camera rig, land, fog, outlines and territories, and
 * builds the few child objects they start with. Most of the work sits in template lambdas, which
 * run later, when a component clones a chunk, cluster or line, and so hold what they need by
 * value. The terrain part fixes the noises and the two levels of detail that TerrainSpawner and
 * TerrainChunk read in their Init, so it has to run before them.
 */
#include "region_view/scenery.h"

#include "engine/render/camera.h"
#include "foundation/input/dragger.h"
#include "foundation/input/tapper.h"
#include "kit/shapes/world_colors.h"
#include "region_view/art/landscape.h"
#include "region_view/camera/camera_mover.h"
#include "region_view/fog/fog_of_war.h"
#include "region_view/grid.h"
#include "region_view/outline/ountline_painter_list.h"
#include "region_view/outline/territories.h"
#include "region_view/previews/preview_generator.h"
#include "region_view/terrain/terrain_spawner.h"

using namespace kit::world;
using engine::Material, engine::MeshRenderer;
using RegionGrid::kCellSize, RegionGrid::kGroundLevel;

namespace {

// Outlines and territories share this catalogue, so a colour changed here changes in both.
OutlineColors OwnerColors() {
    return {{kTeal, kBlue, kOrange, kPink, kPurple, kRed, kGold}};
}

// The top of the range is reached only where the curve gives a full 1, because GetValue rounds
// down.
NoisePtr Perlin(int min, int max, float scale, Vec2 offset, Curve distortion = Curve::Linear()) {
    const auto noise = std::make_shared<GradientNoise>();
    noise->_min = min;
    noise->_max = max;
    noise->_scale = Vec2(scale);
    noise->_offset = offset;
    noise->_distortion = std::move(distortion);
    return noise;
}

TerrainChunkSubmesh& AddLayer(SceneObject& level, std::shared_ptr<Material> material) {
    auto& layer = level.AddChild("Layer").Add<TerrainChunkSubmesh>();
    // The renderer starts without a mesh. TerrainChunkRenderer::Init gives it the one that it
    // combines its cells into.
    layer._template = [material](TerrainChunkRenderer& run) {
        run._renderer = run.Node().Add<MeshRenderer>(nullptr, material);
    };
    return layer;
}

void BuildTerrainChunk(TerrainChunk& chunk) {
    constexpr float kSide = 11 * kCellSize;
    auto& group = chunk.Node().Add<engine::LodGroup>();
    // The bounds are a square of 11 cells a side, with its centre 5.5 cells in from the chunk's
    // origin.
    group._size = kSide;
    group._center = {kSide / 2, 0, kSide / 2};
    // One entry for each of _lods below, in the same order: InitLods fills in the renderers by
    // index, and throws if there are fewer levels than lods.
    group.SetLevels({{.screenHeight = 0.45f}, {.screenHeight = 0}});
    chunk._lodGroup = group;

    const auto shadows = Material::Transparent();
    // One above the -2 of the territories' material, which keeps the two apart in drawing order.
    shadows->order = -1;
    auto& near = chunk.Node().AddChild("Near").Add<TerrainChunkLod>();
    // The place in this list is the submesh number that the layer draws, so swapping the two would
    // swap their materials. The far level lists submesh 0 alone and leaves submesh 1 out.
    near._submeshes = {AddLayer(near.Node(), nullptr), AddLayer(near.Node(), shadows)};
    auto& far = chunk.Node().AddChild("Far").Add<TerrainChunkLod>();
    far._submeshes = {AddLayer(far.Node(), nullptr)};
    chunk._lods = {near, far};
}

} // namespace

engine::Camera& BuildCameraRig(Core::CameraMovement::CameraMover& rig) {
    auto& camera = rig.Node().AddChild("Camera").Add<engine::Camera>();
    camera._fieldOfView = 46;
    camera._sun = art::Daylight();
    camera._clearColor = kit::palette::kFog;
    // Everything but the previews' layer, so models set up for a preview stay out of the region's
    // view.
    camera._cullingMask = ~engine::MaskOf(PreviewGenerator::kLayer);
    auto& tapper = rig.Node().Add<Tapper>();
    tapper._camera = camera;
    tapper._tapMaxDuration = 0.3f;
    rig.Node().Add<Dragger>()._camera = camera;

    rig._cameras = std::make_shared<CamerasDecorator>(std::vector<Ref<engine::Camera>>{camera});
    rig._zoom = {150, 520};
    rig._pitch = {40, 50};
    // Starts over the middle of cell (0, 0). Zoom 330 and pitch 45 lie within the ranges set
    // above, as the build location's 270 and 50 do.
    rig._defaultLocation = {
        .Origin = {kCellSize / 2, kGroundLevel, kCellSize / 2}, .Rotation = 40, .Zoom = 330, .Pitch = 45};
    rig._buildLocation = {.Zoom = 270, .Pitch = 50};
    rig._clippingHeight = {0, 70};
    rig._tranzitionDuration = 0.35f;
    // Goes last, since it reads the default location, and moves the rig's node rather than the
    // camera under it.
    TransformLocationExtentions::SetLocation(rig.Node(), rig._defaultLocation.GetLocation());
    return camera;
}

void BuildTerrain(TerrainSpawner& spawner) {
    // TerrainSpawner::Init later moves the node in x and z but keeps this height.
    spawner.Node().SetLocalPosition({0, kGroundLevel - 0.1f, 0});
    spawner._group = art::Landscape();
    // Flat, but for enough of a jitter that neighbouring tiles do not flicker where they overlap.
    spawner._terrainHeight = {._heightCounter = 0, ._warmCounter = 0, ._randomHeight = 0.13f};
    // The last key stops at 0.99 so that the top value is never a level of its own: 0.99 of 4 is
    // 3.96, which rounds down to 3. Heights thus run from 0 to 3, and warmth below, with 0.99 of
    // 3, from 0 to 2.
    spawner._height =
        Perlin(0, 4, 0.43f, {0.4f, 7.7f}, {{0.18f, 0}, {0.27f, 0.25f}, {0.45f, 0.5f}, {0.68f, 0.75f}, {1, 0.99f}});
    spawner._warm = Perlin(0, 3, 0.27f, {31.3f, 12.9f}, {{0.25f, 0}, {0.75f, 0.99f}});
    // The large scale puts neighbouring cells 3.71 apart in the noise, so their values hardly
    // follow one another. They choose the mesh, its turn and the jitter.
    spawner._random = Perlin(0, 100'000, 3.71f, {0.17f, 0.53f});
    spawner._template = BuildTerrainChunk;

    // Lies 0.5 below the ground level in all, 0.1 from the node and 0.4 here, which leaves it
    // under the tiles even at their lowest jitter of -0.065.
    kit::AddModel(spawner.Node(), kit::ShapeBuilder().Tile({}, Vec2(200 * kCellSize), kGrass).Build(), {0, -0.4f, 0});
}

void BuildFog(FogOfWar& fog) {
    fog._minClusters = -8;
    fog._maxClusters = 7;
    fog._checkZone = RegionGrid::Square(3);
    // Cuts the corners off: (3, 2) adds up to 5 and stays, while (3, 3) adds up to 6 and goes.
    std::erase_if(fog._checkZone, [](Vec2i offset) { return std::abs(offset.x) + std::abs(offset.y) > 5; });

    const auto material = Material::Unlit();
    fog._template = [material](FogCluster& cluster) {
        cluster._filter = cluster.Node().Add<MeshRenderer>(nullptr, material);
        cluster._shade = art::FogShade;
    };

    std::vector<FogOfWarBorderRenderer::Case> cases;
    // Built once here and then copied into each stretch, instead of being built again per stretch.
    for (const int angle : {180, -90, 90}) cases.push_back({art::CloudBank(angle), angle});
    const auto buildStretch = [material, cases](FogOfWarBorderRenderer& stretch) {
        stretch._filter = stretch.Node().Add<MeshRenderer>(nullptr, material);
        stretch._cases = cases;
    };
    // Under an object of its own, which the debug menu's "inner fog" switch shows and hides.
    fog._border._lines._toClone = {fog.Node().AddChild("FogOfWarBorders"),
                                   [buildStretch](FogOfWarBorderRenderers& line) {
                                       // Templates nest here: the border clones lines, and each
                                       // line clones its stretches under its own node.
                                       line._dotsPerUnit = 4;
                                       line._units._toClone = {line.Node(), buildStretch};
                                   }};
}

void BuildOutlines(OuntlinePainterList& list) {
    list._template = [](OutlinePainter& painter) {
        painter._catalog = OwnerColors();
        painter._empty = kSnow.WithAlpha(0.35f);
        painter._lines._toClone = {painter.Node(), [](engine::LineRenderer& line) {
                                       line._width = 1.1f;
                                       line._loop = line._flat = true;
                                   }};
    };
}

void BuildTerritories(Territories& territories, SceneObject& camera) {
    territories._template = [eye = Ref<SceneObject>(camera)](Territory& territory) {
        territory._catalog = OwnerColors();
        territory._toCopy = *Material::Transparent();
        // Changes the territory's own copy, not the material it was copied from.
        territory._toCopy.order = -2;
        territory._color = Material::kTint;
        territory._opacity = Material::kOpacity;
        territory._camera = eye;
        territory._minDistance = 310;
        territory._maxDistance = 400;
        territory._maxOpacity = 0.75f;
    };
}
