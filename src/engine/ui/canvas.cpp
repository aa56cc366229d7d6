/*
 * Paints a canvas's tree of boxes and finds the boxes under a screen point. PaintTree goes from
 * parent to children, while CollectHits visits the last child first and the parent after its
 * children, so what is painted last is hit first. Both walks stop at a nested canvas, which joins
 * Frame as a pass of its own when it is enabled.
 */
#include "engine/ui/canvas.h"

#include "engine/platform/screen.h"
#include "engine/ui/painter.h"
#include "engine/ui/pointer.h"

namespace engine::ui {
namespace {

bool IsPartOfParentCanvas(const SceneObject& object) {
    const Box* box = Box::On(object);
    return object.IsActiveSelf() && !(box && box->IsCanvas());
}

void PaintTree(const SceneObject& object, Painter& painter, Vec2 shift) {
    const Painter::State inherited = painter.state;
    if (Box* box = Box::On(object)) {
        Painter::State& state = painter.state;
        // Alpha multiplies down the tree: a group at 0.5 inside another at 0.5 paints at 0.25. The
        // saved state is put back on every way out, or siblings would inherit each other's fading
        // and clipping.
        state.alpha *= Clamp01(box->GroupAlpha());
        state.toScreen = object.LocalToWorld();
        state.toScreen[3] += Vec4(shift, 0, 0);
        if (state.alpha == 0 || painter.Scale() < 1e-4f) {
            state = inherited;
            return;
        }
        if (box->IsEnabled()) box->Paint(painter);
        // Clip and shift change only after the box has painted, so they affect its children and
        // not the box itself.
        if (box->GetStyle().clips) state.clip = state.clip.Intersection(box->ScreenRect().Moved(shift));
        shift += box->ContentShift() * painter.Scale();
    }
    for (const auto& child : object.Children()) {
        if (IsPartOfParentCanvas(*child)) PaintTree(*child, painter, shift);
    }
    painter.state = inherited;
}

void CollectHits(const SceneObject& object, Vec2 point, std::vector<Ref<Box>>& hits) {
    Box* box = Box::On(object);
    // A point outside a clipping box rules out its whole subtree. Without clipping the children
    // are still searched, as they may reach beyond their parent.
    if (box && (!box->GroupBlocksTouches() || (box->GetStyle().clips && !box->ContainsScreenPoint(point)))) return;
    for (auto child = object.Children().rbegin(); child != object.Children().rend(); ++child) {
        if (IsPartOfParentCanvas(**child)) CollectHits(**child, point, hits);
    }
    if (box && box->IsEnabled() && box->GetStyle().catchesTouches && box->ContainsScreenPoint(point)) {
        hits.emplace_back(box);
    }
}

} // namespace

Canvas& Canvas::SetSortingOrder(int order) {
    _sortingOrder = std::clamp(order, INT16_MIN, INT16_MAX);
    return *this;
}

float Canvas::ScaleFactor() const {
    const Vec2 fit = Screen::Size() / _referenceSize;
    // The smaller ratio wins, so the reference size fits on both axes. A 540 by 1200 screen
    // against 1080 by 1920 gives 0.5 and 0.625, hence 0.5, and SettleAsRoot then arranges 1080 by
    // 2400 units.
    return std::min(fit.x, fit.y);
}

void Canvas::OnEnable() {
    StartPointerEvents();
    Frame::Add(this);
}

void Canvas::OnDisable() {
    Frame::Remove(this);
}

void Canvas::SettleAsRoot() {
    const float scale = ScaleFactor();
    Node().SetHome(Screen::Size() / 2.f);
    Node().SetLocalScale(scale);
    Arrange(Screen::Size() / scale);
}

void Canvas::Draw() {
    Atlas::Current().Trim();
    Painter& painter = Painter::Current();
    painter.state = {.clip = {{0, 0}, Screen::Size()}, .canvasScale = ScaleFactor()};
    PaintTree(Node(), painter, {});
    painter.Flush();
}

std::vector<Ref<Box>> Raycast(Vec2 point) {
    std::vector<Ref<Box>> hits;
    const auto& passes = Frame::Passes();
    for (auto pass = passes.rbegin(); pass != passes.rend(); ++pass) {
        if (const auto canvas = pass->As<Canvas>()) CollectHits(canvas->Node(), point, hits);
    }
    return hits;
}

} // namespace engine::ui
