/*
 * Implements two scene steps whose tasks end through a trigger, set by a timer for a clip and by
 * the frame update for a camera move.
 */
#include "game_ui/steps/scene_steps.h"

Task<> AnimationStep::Execute(CancellationToken token) {
    const Task<> finished = _trigger.Reset().Wait(token);
    _animation.Play();
    // A second run raises _execution from 1 to 2, so the first run's timer, holding 1, cannot end
    // it early.
    CallAfter(_animation.DurationFloat(), [this, execution = ++_execution] {
        if (execution == _execution) _trigger.Set();
    });
    return finished;
}

Task<> CameraMoveStep::Execute(CancellationToken token) {
    _start = TransformLocationExtentions::GetLocation(*_camera);
    _startTime = Time::Now();
    return _trigger.Reset().Wait(token);
}

void CameraMoveStep::OnUpdate() {
    if (!_trigger.Waiting()) return;
    // No duration means t = 1 at once, which also avoids dividing by zero.
    const float t = _duration > 0 ? Clamp01((Time::Now() - _startTime) / _duration) : 1;
    const auto goal = TransformLocationExtentions::GetLocation(*_target);
    TransformLocationExtentions::SetLocation(*_camera, TransformLocation::Lerp(_start, goal, t));
    if (t == 1) _trigger.Set();
}
