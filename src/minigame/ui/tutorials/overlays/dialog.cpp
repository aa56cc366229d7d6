/*
 * Shows a speech in one panel of the window and slides the other away. Show reuses a window that
 * is already open, so a new speech replaces the old one. Init hands the speech to the panels, and
 * each then moves a little per frame by itself.
 */
#include "minigame/ui/tutorials/overlays/dialog.h"

#include "minigame/ui/windows/feature_window.h"

namespace Emberfold {
namespace UI::Windows::Tutorial {

void DialogWindow::Init(const std::string& text, Orientation orientation, bool hideOnClick) {
    for (const auto& panel : _subWindows) panel->Init(text, orientation);
    for (const auto& object : _skipObjects) object->SetActive(hideOnClick);
    for (const auto& button : _skipButtons) button->SetListener(this, Dialog::Stop);
    // The tap that dismisses it must not reach the board.
    _screenOverlap = hideOnClick;
}

void Dialog::Show(const std::string& text, DialogWindow::Orientation orientation, bool hideOnClick) {
    GetOrSpawnWindow<DialogWindow>()->Init(text, orientation, hideOnClick);
}

} // namespace UI::Windows::Tutorial

void DialogSubWindow::Init(const std::string& text, Orientation orientation) {
    _speaking = orientation == _orientation;
    if (!_speaking) return;
    // Back to the parked place, so that a new speech slides in even where the last one still
    // stood.
    MoveTo(_disabledOffset);
    _text->SetText(text);
}

void DialogSubWindow::OnUpdate() {
    MoveTo(engine::SmoothDamp(_rectTransform->AnchoredPosition().y, _speaking ? 0 : _disabledOffset, _offsetVelocity,
                              _offsetSmooth, Time::Delta()));
}

void DialogSubWindow::MoveTo(float offset) {
    _rectTransform->SetAnchoredPosition({0, offset});
    _root->SetActive(std::abs(offset - _disabledOffset) > 1);
}

} // namespace Emberfold
