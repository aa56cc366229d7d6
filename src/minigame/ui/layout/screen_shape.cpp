/*
 * Polls the screen and the widgets and adapts canvas size, grid cells, anchors and scale to them,
 * passing a change on to the layout only when the remembered value differs.
 */
#include "minigame/ui/layout/screen_shape.h"

#include "engine/platform/screen.h"

namespace Emberfold {
namespace {

float Fat() {
    return engine::Screen::Size().x / engine::Screen::Size().y;
}

} // namespace

void CanvasMatchScaler::OnUpdate() {
    if (!_canvasScaler) _canvasScaler = Node().Get<ui::Canvas>();
    if (!_canvasScaler || _units.size() < 2) return;

    const float match = MatchFor(1 / Fat());
    const Vec2 fit = engine::Screen::Size() / _referenceResolution;
    // Match weighs the two fits as exponents. With match 0, a 1440 by 3200 screen has a width fit
    // of 1.33 and gets a canvas of 1080 by 2400.
    const Vec2 size = engine::Screen::Size() / (std::pow(fit.x, 1 - match) * std::pow(fit.y, match));
    if (std::exchange(_canvasScaler->_referenceSize, size) != size) _canvasScaler->Invalidate();
}

// Takes height over width and blends between the two neighbouring units. The HUD has match 1 at
// 1.33 and 0 at 1.78, so 1.56 gives about 0.5. Sorting first lets templates list units in any
// order.
float CanvasMatchScaler::MatchFor(float ratio) {
    std::ranges::stable_sort(_units, {}, &Unit::Ratio);
    size_t upper = 1;
    while (upper + 1 < _units.size() && ratio > _units[upper].Ratio()) ++upper;
    const Unit &from = _units[upper - 1], &to = _units[upper];
    return Lerp(from.Match(), to.Match(), engine::InverseLerp(from.Ratio(), to.Ratio(), ratio));
}

void GridBehaviorSwitcher::OnUpdate() {
    if (!_gridLayoutGroup || std::exchange(_previousFat, Fat()) == Fat()) return;
    _gridLayoutGroup->CellSize(Fat() > _wideStep ? _wideScale : _normalScale);
}

void UIBehaviorSwitcher::Unit::Apply(float fat) const {
    if (!_goal || _states.empty()) return;
    const State* chosen = &_states.front();
    for (const State& state : _states) {
        if (state.MinFatC <= fat) chosen = &state;
    }
    if (!chosen->Rect) return;
    const ui::Style& model = chosen->Rect->GetStyle();
    // Only the anchors are copied; the widget's own margin stays.
    _goal->Anchors(model.anchorMin, model.anchorMax, _goal->GetStyle().margin);
}

void UIBehaviorSwitcher::OnUpdate() {
    if (std::exchange(_previousResolution, engine::Screen::Size()) == engine::Screen::Size()) return;
    for (const Unit& unit : _units) unit.Apply(Fat());
}

void RectTransformScaler::OnUpdate() {
    if (!_goal || !_border) return;
    // A border of 300 around a widget of 400 gives 0.75; a smaller widget stays at 1.
    const float scale = Clamp01(_border->ActualSize().y / _goal->ActualSize().y);
    if (std::exchange(_previousScale, scale) != scale) _goal->Node().SetLocalScale(scale);
}

} // namespace Emberfold
