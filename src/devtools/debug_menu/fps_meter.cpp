/*
 * Keeps the latest frame rates in a ring and shows them as numbers and two graphs, one scaled to
 * the lowest and highest rate held, the other running from 0 to `_maxTotalFps`. OnUpdate records a
 * sample and refreshes the statistics, while OnLateUpdate writes the texts and graph points at a
 * slower pace. GraphLine::Paint draws whatever points were set last.
 */
#include "devtools/debug_menu/fps_meter.h"

#include <numeric>
#include "devtools/test_bench/fps_meter.h"
#include "engine/render/camera.h"
#include "engine/render/quality.h"
#include "engine/ui/painter.h"
#include "foundation/utility/math_extentions.h"

namespace DebugMenu {

void GraphLine::Paint(ui::Painter& painter) {
    constexpr float kHalfWidth = 1.5f;
    const engine::Rect frame = LocalRect();
    for (size_t index = 1; index < _points.size(); ++index) {
        const Vec2 from = frame.At(glm::clamp(_points[index - 1], 0.f, 1.f)),
                   to = frame.At(glm::clamp(_points[index], 0.f, 1.f));
        // Fills the box that the two ends span. Without the growth a level stretch would have no
        // height; with it, it is 3 units thick.
        painter.Fill({.rect = engine::Rect{glm::min(from, to), glm::max(from, to)}.Grown(kHalfWidth), .color = _color});
    }
}

Color FPSMeter::GetFpsColor(int fps) {
    // Must run from the highest threshold down, as the first match wins: 20 fails 30 but reaches
    // 15. A negative rate alone falls through to black.
    constexpr std::pair<int, Color> _colorFPSOptions[] = {{30, {0, 1, 0}}, {15, {1, 0, 1}}, {0, {1, 0, 0}}};
    for (const auto& [threshold, color] : _colorFPSOptions) {
        if (fps >= threshold) return color;
    }
    return engine::kBlack;
}

bool FPSMeter::HaveActiveCams() {
    return static_cast<bool>(engine::Camera::Main());
}

void FPSMeter::OnUpdate() {
    _fpsHistory[_index] = _currentFps = Test::LastFrameRate();
    // Now points at the oldest sample, the next to be overwritten, which is where DrawGraph
    // starts.
    _index = MathExtentions::Looped(_index + 1, HistoryLimit);
    const auto [min, max] = std::ranges::minmax(_fpsHistory);
    _minFPS = min;
    _maxFPS = max;
    _avg = static_cast<int>(std::accumulate(_fpsHistory.begin(), _fpsHistory.end(), int64_t{0}) / HistoryLimit);
    UpdateLines();
}

void FPSMeter::OnLateUpdate() {
    if (Time::UnscaledNow() <= _timer) return;
    _timer = Time::UnscaledNow() + _hudRefreshRate;

    _value->SetText(ToText(_currentFps)).SetColor(GetFpsColor(_currentFps));
    _details->SetText(Format("{0} {1} {2} {3}", _maxFPS, _minFPS, _avg, engine::Quality::Level()));
    DrawGraph(*_lineRenderer, _minFPS, _maxFPS);
    DrawGraph(*_totalLineRenderer, 0, _maxTotalFps);
}

void FPSMeter::UpdateLines() {
    for (const auto& line : {_lineRenderer, _totalLineRenderer}) line->SetActive(HaveActiveCams());
}

void FPSMeter::DrawGraph(GraphLine& line, int min, int max) const {
    if (!HaveActiveCams()) return;
    line._points.resize(HistoryLimit);
    for (int age = 0; age < HistoryLimit; ++age) {
        // With a HistoryLimit of 100 and `_index` at 40, age 0 reads slot 40 and age 99 reads slot
        // 39, so time runs from left to right.
        const auto sample = static_cast<float>(_fpsHistory[(_index + age) % HistoryLimit]);
        const float height =
            min == max ? 0.5f : MathExtentions::Remap(sample, static_cast<float>(min), static_cast<float>(max), 0, 1);
        line._points[age] = {static_cast<float>(age) / HistoryLimit, height};
    }
}

} // namespace DebugMenu
