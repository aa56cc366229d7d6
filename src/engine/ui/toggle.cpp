/*
 * Switches toggles on and off, with Change as the single path for taps and code alike.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::OnPointerClick(const PointerEvent&) {
    if (AcceptsInput() && !(_on && _group)) SetIsOn(!_on);
}

void Toggle::Change(bool on, bool notify) {
    if (std::exchange(_on, on) == on) return;
    Refresh();
    if (on && _group) {
        for (const auto& other : _group->GetAllInChildren<Toggle>(Search::IncludeInactive)) {
            // Switching off never reaches this loop, so the recursion ends after one level. The
            // others' events come before this one's.
            if (other && other.Get() != this && other->_group == _group) other->Change(false, notify);
        }
    }
    if (notify) onValueChanged(on);
}

void Toggle::Refresh() {
    if (_whenOn) _whenOn->SetActive(_on);
    if (_whenOff) _whenOff->SetActive(!_on);
}

} // namespace engine::ui
