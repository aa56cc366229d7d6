/*
 * Turns the mouse wheel into a target level from 0 to 1 and eases the object's scale towards it,
 * even while a blocker stops the wheel.
 */
#include "devtools/quest_editor/canvas/zoom.h"

#include "engine/input/input.h"

namespace Core::Quests::Tools {

void Zoom::OnUpdate() {
    if (std::ranges::none_of(_blockers, [](const auto& blocker) { return blocker->IsActiveSelf(); })) {
        _scale = Clamp01(_scale + engine::Input::Wheel() * _changeFactor);
    }
    _smoothScale = engine::SmoothDamp(_smoothScale, _scale, _velocity, _smooth, Time::Delta());
    _scalable->SetLocalScale(Lerp(_minScale, _maxScale, _smoothScale));
}

} // namespace Core::Quests::Tools
