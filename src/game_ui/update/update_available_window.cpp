/*
 * Asks about an optional update and completes the caller's promise when it is declined.
 */
#include "game_ui/update/update_available_window.h"

#include "game_ui/update/update_required_window.h"

void UpdateAvailableWindow::Init(const std::string& latestVersion, Promise<bool> result) {
    _version->SetArgs(latestVersion);
    _result = std::move(result);
}

void UpdateAvailableWindow::OnStart() {
    // OpenMarket quits the game, so this way leaves _result unset.
    _update->SetListener(this, UpdateRequiredWindow::OpenMarket);
    _skip->SetListener(this, &UpdateAvailableWindow::Exit);
    _close->SetListener(this, &UpdateAvailableWindow::Exit);
}

void UpdateAvailableWindow::Exit() {
    // A second tap must not set the promise again.
    if (_result.IsDone()) return;
    _result.Set(true);
    Close();
}
