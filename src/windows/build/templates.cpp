/*
 * Assembles the placement window, its ghost, the cutscene and the post-build window in code,
 * filling the public fields that those classes read. The constants at the end register the two
 * window functions for their types. The ghost and cutscene functions are handed over as template
 * fields instead, so the windows can instantiate them when needed.
 */
#include "windows/displays/templates.h"
#include "engine/render/collider.h"
#include "kit/motion.h"
#include "windows/build/alt_build_window.h"
#include "windows/build/post_build_window.h"
#include "windows/framework/dressing.h"

namespace {

using kit::Tone;

void BuildGhost(BuildWindowGhost& ghost) {
    constexpr float kCell = BuildingCoordinate::kCellSize;
    ghost._material = engine::Material::Lit(kit::palette::kSky.Lighter(0.6f));
    ghost._material->transparent = true;
    ghost._material->opacity = 0.8f;
    // Overrides the default of 0.3 for both dampers with one value, so position and facing settle
    // at the same pace.
    ghost._position._smooth = ghost._rotation._smooth = 0.12f;
    // A cube of one cell, raised by half its height so that its base lies at the node's origin.
    ghost.Node().Add<engine::BoxCollider>(Vec3(0, kCell / 2, 0), Vec3(kCell));
}

void BuildAltBuildWindow(AltBuildWindow& window) {
    auto& screen = dress::Passive(window, order::kPopup);
    kit::OnDark(kit::Label(kit::Pill(screen).Padding(36, 20).Pin(kit::anchor::kTop, {0, -180}), "ui_build_hint"));

    auto& panel = kit::Panel(screen).Width(1000).Row(kit::kGap).Pin(kit::anchor::kBottom, {0, 48});
    window._hide = kit::IconButton(panel, Tone::Danger, kit::icons::kClose, 140).Named("Cancel");
    window._rotate = kit::IconButton(panel, Tone::Inform, kit::icons::kRefresh, 140).Named("Rotate");
    window._build = kit::Button(panel, Tone::Confirm, "ui_build").Height(140).Grow();
    // Built inside the confirm button, so `_build` has to be set first.
    window._buildPrice._toClone = displays::Amounts(window._build, displays::Look::OnButton);
    window._ghostTemplate = BuildGhost;
    dress::SlideIn(window, panel, {0, -260});
}

void BuildCutscene(PostBuildCutscene& cutscene) {
    // The keys run from 0 to 1: zoom falls from 210 to 150 at 0.45 and opens out to 250, while
    // pitch dips from 55 to 45 and returns to 52.
    const Curve yaw = Curve::EaseInOut(5, 45), zoom{{0, 210}, {0.45f, 150}, {1, 250}},
                pitch{{0, 55}, {0.45f, 45}, {1, 52}};
    // The clip plays after this function has returned, so the lambda copies the curves and holds a
    // Ref in place of the parameter.
    cutscene._container =
        kit::motion::Clip(cutscene.Node(), 2.8f, [=, cutscene = Ref<PostBuildCutscene>(cutscene)](float t) {
            cutscene->_location.Rotation = yaw(t);
            cutscene->_location.Zoom = zoom(t);
            cutscene->_location.Pitch = pitch(t);
        });
}

void BuildPostBuildWindow(PostBuildWindow& window) {
    auto& screen = dress::Overlay(window, order::kPopup).CatchTouches();
    window._skip = kit::Button(screen, Tone::Night, "ui_build_skip").Pin(kit::anchor::kBottomRight, {-48, 64});
    window._template = BuildCutscene;
}

const WindowTemplate<AltBuildWindow> kPlacement(BuildAltBuildWindow);
const WindowTemplate<PostBuildWindow> kPostBuild(BuildPostBuildWindow);

} // namespace
