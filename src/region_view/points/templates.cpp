/*
 * Builds the scene nodes, meshes, colliders and materials for building plots and for the signs on
 * cells where the land can grow. The two public functions only prepare the owning component: they
 * add a child node and store a builder function as the template. The models of a single point are
 * made when such a template is applied to it. Meshes are fetched by name through kit::SharedMesh,
 * so the points share their geometry and differ only in material and in which child nodes are
 * active.
 */
#include "region_view/points/templates.h"

#include "engine/animation/animation_player.h"
#include "region_view/art/props.h"
#include "region_view/buildings/templates.h"
#include "region_view/effects/templates.h"
#include "region_view/markers/build_point_marker.h"
#include "region_view/markers/dirty_point_marker.h"
#include "region_view/markers/templates.h"
#include "region_view/outline/territories.h"
#include "region_view/points/build_point_marker_origin.h"
#include "region_view/points/build_points.h"
#include "region_view/points/dirty_points_presenter.h"

using namespace art;
using RegionGrid::kCellSize, RegionGrid::kGroundLevel;

namespace {

void DrawPlus(Shape& shape, Vec3 center, float span, Color color) {
    // Square to the camera as it starts out, from where it would otherwise read as a cross.
    shape.At(center, 45,
             [&](Shape& plus) { plus.Tile({}, {span, span * 0.3f}, color).Tile({}, {span * 0.3f, span}, color); });
}

/// White, to take the colour of its material.
void DrawBareEarth(Shape& shape) {
    shape.Taper({}, {kPlotSide, kPlotHeight, kPlotSide}, Vec2(kPlotSide - 1), kSnow);
    // The furrows lie 0.04 above the top face so that the two surfaces don't fight for the same
    // depth.
    for (const float z : {-8.f, -4.f, 0.f, 4.f, 8.f})
        shape.Tile({0, kPlotHeight + 0.04f, z}, {20, 1.2f}, kSnow.Darker(0.05f));
}

/// A surveyor's pegs and string.
void DrawPegs(Shape& shape) {
    // One corner peg and the string to the next corner are drawn once; four quarter turns of that
    // close the square.
    shape.Around({0, kPlotHeight, 0}, 4, [](Shape& side) {
        side.Box({-11, 0, -11}, {0.9f, 2.6f, 0.9f}, kPlaster).Pyramid({-11, 2.6f, -11}, {1.3f, 1, 1.3f}, kRed);
        side.Sheet({{-11, 1.6f, -11}, {-11, 2, -11}, {11, 2, -11}, {11, 1.6f, -11}}, kSnow);
    });
    DrawPlus(shape, {0, kPlotHeight + 0.1f, 0}, 8, kSand.Lighter(0.4f));
}

// The stumps take three corners of the plot. The fourth, near (7, 7), stays free for the tree that
// BuildBuildPoint adds as a separate node, since it has to move on its own.
void DrawFelling(Shape& shape) {
    shape.At({0, kPlotHeight, 0}, [](Shape& site) {
        for (const Vec3& stump : {Vec3(-7, 0, 6), Vec3(6, 0, -7), Vec3(-6, 0, -6)}) {
            site.Lathe(stump, {{2, 0}, {1.5f, 1.8f}}, kTimber, 6).Disc(stump + Vec3(0, 1.85f, 0), 1.2f, kSand, 6);
        }
        // Two logs lie side by side, 2.4 apart, and the third rests 1.9 higher over the gap
        // between them.
        for (const Vec3& log : {Vec3(-1.2f, 0, 0), Vec3(1.2f, 0, 0), Vec3(0, 1.9f, 0)}) art::Log(site, log, 9, 1.2f);
        Rock(site, {8, 0, -1}, 1.8f);
    });
}

void BuildBuildPoint(BuildPoint& point) {
    auto& ground = point.Node().AddChild("Ground").SetLocalPosition({0, kGroundLevel, 0});
    point._territory = point.Node().Add<BuildPointTerritoryUnit>();
    AddCellGround(ground, *point._territory);

    point._default = engine::Material::Lit(kSoil.Lighter(0.12f));
    point._signatured = engine::Material::Lit(kGreen.Lighter(0.3f));
    // Only the earth is listed here, so the pegs and the felling site are not among the renderers
    // that the two materials above are meant for.
    point._renderers = {kit::AddModel(ground, kit::SharedMesh("region/earth", DrawBareEarth), {}, point._default)};
    point._playerOwner = kit::AddModel(ground, kit::SharedMesh("region/pegs", DrawPegs)).Node();

    auto& site = kit::AddModel(ground, kit::SharedMesh("region/felling", DrawFelling)).Node();
    auto& tree =
        kit::AddModel(site, kit::SharedMesh("region/last_tree", [](Shape& shape) { Pine(shape, {}, 13, kPine); }),
                      {7, kPlotHeight, 7})
            .Node();
    // The keys scale the 6 degree turn, giving 6, -3.6 and 1.5 degrees before coming to rest. The
    // curve starts and ends at 0, so the loop has no jump.
    const Curve shudder{{0, 0}, {0.1f, 1}, {0.25f, -0.6f}, {0.4f, 0.25f}, {0.55f, 0}};
    tree.Add<engine::AnimationPlayer>(engine::AnimationClip(0.9f).Turn(tree, {}, {0, 0, 6}, shudder).Loop());
    auto& dust = AddPuffs(site, {0, 2, 0}, {kSand, kPlaster});
    dust._rate = 5;
    dust._area = {18, 0, 18};
    dust._size = {2, 4};
    dust._gravity = -6;
    // The dust is a child of the site, which starts inactive, so it begins when the site is
    // switched on.
    dust._playOnEnable = true;
    site.SetActive(false);
    point._processEffect = site;

    point._bounds = point.Node().Add<engine::BoxCollider>(Vec3(0, kGroundLevel, 0), Vec3(kCellSize, 2, kCellSize));
    point._offset = {0, kGroundLevel + 8, 0};
    point._marker = BuildDirtyPointMarker;
}

/// A dashed square with a plus in it.
void DrawExpansionSign(Shape& shape) {
    shape.Around({0, 0.5f, 0}, 4, [](Shape& side) {
        for (const float x : {-9.f, -3.f, 3.f, 9.f}) side.Tile({x, 0, -12.4f}, {3.4f, 0.7f}, kMeadow.Lighter(0.65f));
    });
    shape.Shadow({0, 0.5f, 0}, Vec2(4.8f), 0.22f, 6).Cylinder({}, 3.7f, 1.4f, kSnow, 10);
    DrawPlus(shape, {0, 1.46f, 0}, 4.4f, kGreen);
}

void BuildDirtyPoint(DirtyPoint& point) {
    // The node's origin is a corner of the cell, hence the half cell offsets. Taking _height away
    // puts the sign at ground level when the node itself stands at _height. It is read once, here,
    // so a later change would not move the sign or its collider.
    const Vec3 middle(kCellSize / 2, kGroundLevel - point._height, kCellSize / 2);
    kit::AddModel(point.Node(), kit::SharedMesh("region/expansion", DrawExpansionSign), middle);
    point.Node().Add<engine::BoxCollider>(middle, Vec3(kCellSize, 2, kCellSize));
}

} // namespace

void BuildBuildPoints(BuildPoints& points) {
    auto& origin = points.Node().AddChild("BuildHere").Add<BuildPointMarkerOrigin>();
    origin._offset = {0, kGroundLevel + 3, 0};
    origin._template = BuildBuildPointMarker;
    // Only measured: taps go to the point under it.
    origin._bounds = origin.Node().Add<engine::BoxCollider>(origin._offset, Vec3(4));
    origin._bounds->SetEnabled(false);
    points._origin = origin;
    points._template = BuildBuildPoint;
}

void BuildDirtyPoints(DirtyPointsPresenter& presenter) {
    // The points hang under a node of their own, so hiding them through SetVisibility leaves the
    // presenter's node active. Until this has run, _root is empty and the visibility methods must
    // not be called.
    presenter._root = presenter.Node().AddChild("Points");
    presenter._dirtyPoints._toClone = {*presenter._root, BuildDirtyPoint};
}
