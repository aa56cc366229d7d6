#pragma once

#include "engine/prelude.h"
#include "engine/ui/widgets.h"

namespace DebugMenu {

/// A graph across its box. Points run from 0 to 1 on both axes.
class GraphLine final : public ui::Chain<GraphLine, ui::Box> {
public:
    std::vector<Vec2> _points;
    Color _color;

    void Paint(ui::Painter& painter) override;
};

/// The frame rate, with graphs of its recent history.
class FPSMeter final : public Component {
public:
    static constexpr int HistoryLimit = 200;

    /// Scaled to the recent extremes, and to `_maxTotalFps`.
    Ref<GraphLine> _lineRenderer, _totalLineRenderer;
    int _maxTotalFps = 65;
    Ref<ui::Text> _value, _details;
    /// Seconds between refreshes.
    float _hudRefreshRate = 1;

    static Color GetFpsColor(int fps);
    static bool HaveActiveCams();

private:
    void OnEnable() override { UpdateLines(); }
    void OnUpdate() override;
    void OnLateUpdate() override;
    void UpdateLines();
    void DrawGraph(GraphLine& line, int min, int max) const;

    float _timer = 0;
    /// Over the whole ring.
    int _minFPS = -1, _maxFPS = -1, _avg = 0;
    int _currentFps = 0;
    /// A ring, whose oldest sample is at `_index`.
    std::array<int, HistoryLimit> _fpsHistory{};
    int _index = 0;
};

} // namespace DebugMenu
