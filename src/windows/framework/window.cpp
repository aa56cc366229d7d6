/*
 * Carries one window from its show animation to its removal. The manager calls Init once the
 * window stands in the scene. Close goes back through the manager, which takes the window off its
 * list and calls StartDestroing; DestroySelf follows when the hide time is over.
 */
#include "windows/framework/window.h"

#include "windows/framework/animators/window_animator.h"
#include "windows/framework/windows_manager.h"

namespace Common::Windows {

void Window::Init(WindowsManager& manager) {
    _windowsManager = manager;
    _spawnTime = Time::Now();
    _animator = Node().Get<WindowAnimator>();
    if (_animator) _animator->Show();
}

// Spawned at 10 with a show time of 0.5, it blocks from 10.5 until closing starts.
bool Window::GetScreenBlocked() const {
    return _isScreenBlock && !_isDestroying && Time::Now() - _spawnTime >= (_animator ? _animator->GetShowTime() : 0);
}

void Window::Close() {
    // A window that is embedded in another has no manager.
    if (_windowsManager) _windowsManager->Destroy(*this);
}

void Window::CloseOn(const Ref<ui::Button>& button) {
    button->SetListener(this, &Window::Close);
}

void Window::CloseOn(const std::vector<Ref<ui::Button>>& buttons) {
    for (const auto& button : buttons) CloseOn(button);
}

void Window::StartDestroing() {
    if (std::exchange(_isDestroying, true)) return;
    if (_animator) _animator->Hide();
    CallAfter(_animator ? _animator->GetHideTime() : 0, [this] { DestroySelf(); });
}

void Window::DestroySelf() {
    Node().Destroy();
    _onDestroying.Emit();
}

} // namespace Common::Windows
