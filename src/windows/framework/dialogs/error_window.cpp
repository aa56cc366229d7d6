/*
 * Shows server errors in a window, with a spawner that listens to the exchanger for as long as it
 * lives.
 */
#include "windows/framework/dialogs/error_window.h"

#include "windows/framework/windows_manager.h"

void ErrorWindow::Init(std::string label, std::string message) {
    _label->SetText(std::move(label));
    _message->SetText(std::move(message));
    CloseOn(_exit);
}

ErrorWindowSpawner::ErrorWindowSpawner(std::shared_ptr<ITypedExchanger> exchanger,
                                       std::shared_ptr<WindowsManager> windows)
    : _exchanger(std::move(exchanger)), _windows(std::move(windows)) {
    // Keyed by this, which is how Dispose finds the handler again. An error that arrives while the
    // window is open replaces the text in it.
    _exchanger->ErrorReceived().Add(this,
                                    [this](const Error& error) { _windows->GetOrSpawn<ErrorWindow>()->Init(error); });
}
