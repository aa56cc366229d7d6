/*
 * Either answer runs its callback, if there is one, and then closes the window. The buttons are
 * wired on creation but read the callbacks only when tapped, so Init may come later.
 */
#include "windows/framework/dialogs/approve_window.h"

void ApproveWindow::Init(std::function<void()> onAccepted, std::function<void()> onRejected) {
    _onAccepted = std::move(onAccepted);
    _onRejected = std::move(onRejected);
}

void ApproveWindow::OnCreate() {
    _accept->SetListener(this, &ApproveWindow::Accept);
    for (const auto& button : _reject) button->SetListener(this, &ApproveWindow::Reject);
}

void ApproveWindow::Answer(const std::function<void()>& action) {
    if (action) action();
    // The action may have closed every window.
    if (!IsDestroying()) Close();
}
