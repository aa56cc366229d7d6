/*
 * Runs a list of operations as a single one, and brings up the spinner once the delay has passed.
 */
#include "windows/framework/dialogs/waiting_window.h"

Task<> WaitingWindow::Init(bool forceShow, Operations operations) {
    return Init(forceShow, [operations = std::move(operations)] { return RunInOrder(operations); });
}

// Taken by value, so the list outlives each suspension of the loop.
Task<> WaitingWindow::RunInOrder(Operations operations) {
    for (const auto& operation : operations) co_await operation();
}

void WaitingWindow::OnStart() {
    CallAfter(_showOffset, [this] { TryShow(); });
}

void WaitingWindow::TryShow() {
    // The exchange lets only the first call play the fade, whether forced or timed.
    if (!IsDestroying() && !std::exchange(_shown, true)) _show.Play();
}
