#include "services/quality/perfomance_step.h"

namespace Core::AdaptivePerfomance {

void PerfomanceStep::Trigger::Update(int fps) {
    if (_up ? fps < _targetFps : fps > _targetFps) Reset();
}

void PerfomanceStep::Init(std::shared_ptr<IData<int>> graphics, std::shared_ptr<IData<bool>> automatic) {
    _graphics = std::move(graphics);
    _auto = std::move(automatic);
}

void PerfomanceStep::Construct(std::shared_ptr<GraphicsData> graphics,
                               std::shared_ptr<GraphicsAdaptiveAutoData> automatic) {
    Init(std::move(graphics), std::move(automatic));
}

void PerfomanceStep::OnStart() {
    // After a restart the clock is far from zero, and a fresh meter would pass for a long smooth run.
    for (Trigger& trigger : _triggers) trigger.Reset();
}

void PerfomanceStep::OnUpdate() {
    const int average = _meter->Average();
    for (Trigger& trigger : _triggers) trigger.Update(average);
    if (_graphics && _auto && _auto->Value()) TryStep();
}

void PerfomanceStep::TryStep() {
    const auto due = std::ranges::find_if(_triggers, &Trigger::Setted);
    if (due == _triggers.end()) return;
    due->Reset();
    const int preset = std::clamp(_graphics->Value(), 0, _maxPreset) + due->Delta();
    if (preset >= 0 && preset <= _maxPreset) _graphics->SetValue(preset);
}

} // namespace Core::AdaptivePerfomance
